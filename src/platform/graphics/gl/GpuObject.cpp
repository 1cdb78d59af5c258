/*
 * Creates and deletes GL objects of every kind behind one name, and counts those that are alive.
 * Create first resets the object, so reusing one does not leak its old name.
 */
#include "platform/graphics/GpuObject.h"

#include "platform/graphics/gl/Device.h"

#include <GLES3/gl3.h>

namespace platform::gl {
namespace {

int s_live = 0;

} // namespace

int GpuObject::LiveCount() {
    return s_live;
}

void GpuObject::Create(Device& device, Kind kind) {
    Reset();
    // A weak reference, so that a GPU object does not keep the device alive.
    m_device = device.weak_from_this();
    m_kind = kind;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    }
    // GL gives 0 on failure; such an object is not counted here, nor subtracted in Reset.
    s_live += m_name != 0;
}

void GpuObject::Reset() {
    if (*this) {
        switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    // Outside the test above, so the count and name are cleared even when no GL delete was made.
    s_live -= m_name != 0;
    m_name = 0;
}

} // namespace platform::gl
