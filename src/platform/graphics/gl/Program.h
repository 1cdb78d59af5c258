#pragma once

#include "platform/graphics/GpuObject.h"
#include "platform/graphics/Shader.h"

namespace platform::gl {

/// One compiled variant of one pass of a shader. Owned by the Device.
class Program {
public:
    struct Uniform {
        ShaderName name;
        int location;
        unsigned type;
    };

    /// `variant` has a bit for each of the shader's switches. A failure is logged and leaves the program invalid.
    Program(Device& device, ShaderPtr shader, std::uint32_t variant, int pass);

    bool IsValid() const { return bool(m_program); }
    unsigned Name() const { return m_program.Name(); }
    /// Without the two that change with every draw.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }
    int ModelLocation() const { return m_modelLocation; }
    int JointsLocation() const { return m_jointsLocation; }
    /// Whether its vertex stage reads no input but the position and the joint, so that vertices which share those
    /// come out the same.
    bool ReadsOnlyPosition() const { return m_readsOnlyPosition; }

private:
    bool AttachStage(unsigned stage, const std::string& preamble);
    bool Link();
    void ListUniforms();

    ShaderPtr m_shader;
    GpuObject m_program;
    std::vector<Uniform> m_uniforms;
    int m_modelLocation = -1;
    int m_jointsLocation = -1;
    bool m_readsOnlyPosition = false;
};

} // namespace platform::gl
