#include "platform/graphics/Shader.h"

#include "platform/core/Failure.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

// The shader's own file is at depth 0, so includes may nest eight deep and a ninth level throws,
// which also stops a file that includes itself.
constexpr int kMaxIncludeDepth = 8;
/// A variant is named by one bit for each switch.
constexpr std::size_t kMaxSwitches = 32;

std::string ReadShaderFile(const std::string& relativePath) {
    const std::filesystem::path path = Folders::Assets() / "shaders" / relativePath;
    std::ifstream file(path);
    if (!file)
        throw Failure("Cannot read the shader file " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

// Takes a bare word or one in quotes, whose quotes are removed; at the end of the line it is
// empty.
std::string NextWord(std::istream& words) {
    std::string word;
    words >> std::quoted(word);
    return word;
}

} // namespace

ShaderPtr Shader::Find(std::string_view name) {
    static RunLocal<std::map<std::string, ShaderPtr, std::less<>>> s_loaded;
    if (const ShaderPtr* loaded = ValueAt(*s_loaded, name))
        return *loaded;
    const std::string key(name);
    // A Failure leaves before anything is stored, so a later Find reads the file again.
    return s_loaded->emplace(key, FromSource(key, ReadShaderFile(key + ".glsl"))).first->second;
}

ShaderPtr Shader::FromSource(std::string name, std::string_view source) {
    static std::uint32_t s_made = 0;
    auto shader = std::make_shared<Shader>();
    shader->m_name = std::move(name);
    // Starts at 1, which leaves 0 free for ScenePass::Draw to mean no replacement.
    shader->m_serial = ++s_made;
    shader->Read(source, 0);
    // Counted after reading, because included files add switches too.
    if (shader->m_switches.size() > kMaxSwitches)
        throw Failure("The shader " + shader->m_name + " has too many keywords");
    return shader;
}

void Shader::Read(std::string_view source, int includeDepth) {
    if (includeDepth > kMaxIncludeDepth)
        throw Failure("The includes of the shader " + m_name + " do not end");
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        const std::string directive = NextWord(words);
        if (directive == "#include")
            Read(ReadShaderFile(NextWord(words)), includeDepth + 1);
        else if (directive == "#pragma")
            ReadPragma(words);
        else
            m_source += line + '\n';
    }
}

void Shader::ReadPragma(std::istream& words) {
    const std::string pragma = NextWord(words);
    if (pragma == "keywords") {
        for (std::string name; words >> name;)
            m_switches.push_back({name, name, false});
    } else if (pragma == "optional") {
        for (std::string name; words >> name;)
            m_switches.push_back({"HAS" + name, name, true});
    } else if (pragma == "tags") {
        for (std::string name; words >> name;)
            m_tags.emplace_back(name);
    } else if (pragma == "property") {
        const std::string name = NextWord(words);
        vec4 value(0);
        // Numbers left out stay 0: a lone 0.5 gives (0.5, 0, 0, 0).
        words >> value.x >> value.y >> value.z >> value.w;
        m_defaults.SetVector(name, value);
    } else if (pragma == "passes") {
        words >> m_passCount;
    } else if (pragma == "blend") {
        m_state.blend = NextWord(words) == "add" ? BlendMode::Add : BlendMode::Alpha;
    } else if (pragma == "cull") {
        m_state.cullBackFaces = NextWord(words) != "off";
    } else if (pragma == "depthtest") {
        m_state.depthTest = NextWord(words) != "off";
    } else if (pragma == "depthwrite") {
        m_state.depthWrite = NextWord(words) != "off";
    } else if (pragma == "depthoffset") {
        words >> m_state.depthOffset.x >> m_state.depthOffset.y;
    } else {
        throw Failure("The shader " + m_name + " has the unknown pragma " + pragma);
    }
}

bool Shader::HasProperty(ShaderName name) const {
    // An optional property has no default, so it is found among the switches instead.
    return m_defaults.Find(name) || std::ranges::any_of(m_switches, [name](const Switch& option) {
               return option.followsProperty && option.name == name;
           });
}

bool Shader::HasTag(ShaderName tag) const {
    return std::ranges::find(m_tags, tag) != m_tags.end();
}

} // namespace platform
