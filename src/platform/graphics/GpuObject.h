#pragma once

#include <memory>

namespace platform::gl {

class Device;

/// Owns one object of the GL context. It may outlive that context, and then reads as empty.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Reset(); }

    void Create(Device& device, Kind kind);
    void Reset();

    explicit operator bool() const { return m_name != 0 && !m_device.expired(); }
    /// How many are held now, over all kinds: a figure that should not grow from one battle to the next.
    static int LiveCount();
    unsigned Name() const { return m_name; }

private:
    std::weak_ptr<Device> m_device;
    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
};

} // namespace platform::gl
