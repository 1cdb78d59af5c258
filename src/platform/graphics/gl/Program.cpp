/*
 * Builds a GL program from a single shader source that serves both stages. The constructor
 * compiles the source twice behind different preambles, links the result and then lists its
 * uniforms. The first step that fails logs the driver's message and stops the chain, and the
 * program's name is released, which is what makes IsValid false.
 */
#include "platform/graphics/gl/Program.h"

#include "platform/core/Log.h"
#include "platform/graphics/Mesh.h"

#include <GLES3/gl3.h>

#include <array>

namespace platform::gl {
namespace {

using Message = std::array<char, 2048>;

// The version line must come first in the text. Bit i of `variant` turns on switch i: 5, binary
// 101, defines switches 0 and 2. The 32 bits limit a shader to 32 switches.
std::string Preamble(const Shader& shader, std::uint32_t variant, int pass) {
    std::string text = fmt::format("#version 300 es\n"
                                   "precision highp float;\nprecision highp int;\n"
                                   "precision highp sampler2D;\nprecision highp sampler2DShadow;\n"
                                   "#define MAX_JOINTS {}\n#define PASS {}\n",
                                   kMaxJoints, pass);
    for (std::size_t i = 0; i < shader.Switches().size(); ++i)
        if (variant >> i & 1)
            text += fmt::format("#define {}\n", shader.Switches()[i].define);
    return text;
}

} // namespace

Program::Program(Device& device, ShaderPtr shader, std::uint32_t variant, int pass) : m_shader(std::move(shader)) {
    m_program.Create(device, GpuObject::Kind::Program);
    const std::string preamble = Preamble(*m_shader, variant, pass);
    // VARYING lets one declaration serve as the vertex stage's output and the fragment stage's
    // input.
    if (AttachStage(GL_VERTEX_SHADER, preamble + "#define VERTEX\n#define VARYING out\n") &&
        AttachStage(GL_FRAGMENT_SHADER, preamble + "#define FRAGMENT\n#define VARYING in\nout vec4 o_color;\n") &&
        Link())
        ListUniforms();
    else
        m_program.Reset();
}

bool Program::AttachStage(unsigned stage, const std::string& preamble) {
    const GLuint object = glCreateShader(stage);
    // GL joins the two strings, so the shader's source sees the defines of the preamble.
    const char* texts[] = {preamble.c_str(), m_shader->Source().c_str()};
    glShaderSource(object, 2, texts, nullptr);
    glCompileShader(object);
    GLint compiled = 0;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(Name(), object);
    } else {
        Message message{};
        glGetShaderInfoLog(object, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", m_shader->Name(), message.data());
    }
    // An attached shader is merely marked here and lives until the program lets go of it; one that
    // failed to compile goes at once.
    glDeleteShader(object);
    return compiled;
}

bool Program::Link() {
    glLinkProgram(Name());
    GLint linked = 0;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(Name(), message.size(), nullptr, message.data());
        Log::Error("The shader {} does not link: {}", m_shader->Name(), message.data());
    }
    return linked;
}

// Needs a linked program, as inputs and locations are settled by linking.
void Program::ListUniforms() {
    GLint inputs = 0;
    glGetProgramiv(Name(), GL_ACTIVE_ATTRIBUTES, &inputs);
    m_readsOnlyPosition = true;
    for (GLint index = 0; index < inputs; ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(Name(), index, name.size(), nullptr, &size, &type, name.data());
        const std::string_view input = name.data();
        // One other input, such as a normal, makes this false for good. Inputs that are declared
        // but have no effect are not active and do not count.
        m_readsOnlyPosition = m_readsOnlyPosition && (input == "a_position" || input == "a_joint");
    }
    m_modelLocation = glGetUniformLocation(Name(), "_Model");
    m_jointsLocation = glGetUniformLocation(Name(), "_Joints");
    GLint count = 0;
    glGetProgramiv(Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(Name(), index, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(Name(), name.data());
        // Compared by location because GL lists an array as "_Joints[0]", which a comparison with
        // "_Joints" would miss. Both names have the same location.
        if (location != m_modelLocation && location != m_jointsLocation)
            m_uniforms.push_back({name.data(), location, type});
    }
}

} // namespace platform::gl
