#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/gl/Program.h"

#include <map>
#include <tuple>
#include <utility>

namespace platform {
class Frustum;
}

namespace platform::gl {

int BytesPerPixel(TextureFormat format);

/// The one place that talks to OpenGL: it uploads meshes and textures when they are first needed, compiles shader
/// variants and draws. Owned by the Window, whose context is current for as long as it lives. Main thread only.
class Device : public std::enable_shared_from_this<Device> {
public:
    Device();

    /// Null for the screen.
    void SetTarget(RenderTexture* target, const PixelRect& viewport);
    const PixelRect& Viewport() const { return m_viewport; }
    void Clear(bool depth, bool color, const Color& background);

    /// Makes the material current for the draws that follow; `overrides` go before its own values.
    /// False when its shader is broken, and then nothing may be drawn.
    bool Use(const Material& material, const RenderState& state, const Properties& overrides, int pass = 0);
    /// `pose` holds a world matrix for each joint, and is empty for a mesh without joints. With `sight`, the view's
    /// frustum, a mesh that is drawn by cells leaves out those outside it, still in one call (none if it sees none).
    void DrawMesh(Mesh& mesh, const mat4& model, std::span<const mat4> pose, const Frustum* sight = nullptr);
    /// World-space triangles that are used once.
    void DrawBatch(const MeshData& batch);
    void DrawScreen(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                    const std::optional<PixelRect>& scissor);
    void DrawFullScreen();

    /// Fills `bitmap`, which has the size of the source. Call SetTarget again before drawing.
    void Read(RenderTexture* source, Bitmap& bitmap);
    /// Waits until everything has been drawn.
    void Finish();
    /// The counts since the last call.
    FrameStats TakeStats() { return std::exchange(m_stats, {}); }
    bool DrawsHalfFloats() const { return m_drawsHalfFloats; }

private:
    class Lookup;

    const Program& ProgramFor(const ShaderPtr& shader, const Lookup& lookup, int pass);
    void SetUniforms(const Lookup& lookup);
    void SetState(const RenderState& state);
    void SetModel(const mat4& model);
    /// Of the bound indices, from `firstIndex` on.
    void DrawTriangles(std::size_t indexCount, std::size_t firstIndex = 0);
    void DrawCells(std::span<const MeshCell> cells, const mat4& model, const Frustum& sight);

    /// Binds the mesh's buffers; true when they are new and empty.
    bool BindBuffers(Mesh& mesh);
    /// Binds the vertex array of a pass that reads only the position.
    void BindPositions(Mesh& mesh);
    void BindTexture(Texture& texture);
    void Allocate(Texture& texture);
    void BindFramebuffer(RenderTexture* target);

    std::map<std::tuple<const Shader*, std::uint32_t, int>, Program> m_programs;
    const Program* m_program = nullptr;
    std::optional<RenderState> m_state;
    PixelRect m_viewport;
    /// Buffers refilled for each draw, with the bytes they have room for.
    struct StreamBuffers {
        Mesh mesh;
        std::size_t vertexRoom = 0;
        std::size_t indexRoom = 0;
    };

    template <class V>
    static void Stream(StreamBuffers& buffers, std::span<const V> vertices, std::span<const std::uint32_t> indices);

    StreamBuffers m_batchBuffers;
    StreamBuffers m_screenBuffers;
    Mesh m_fullScreenTriangle;
    FrameStats m_stats;
    bool m_drawsHalfFloats = false;
    /// Draws several ranges of the bound indices in one call, where the driver can.
    using MultiDraw = void (*)(unsigned mode, const int* counts, unsigned type, const void* const* starts, int ranges);
    MultiDraw m_multiDraw = nullptr;
    /// The ranges of the cells being drawn, kept from one draw to the next.
    std::vector<int> m_rangeCounts;
    std::vector<const void*> m_rangeStarts;
};

} // namespace platform::gl
