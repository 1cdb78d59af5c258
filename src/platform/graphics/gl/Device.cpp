/*
 * Turns meshes, materials and render targets into OpenGL ES calls. A draw goes through SetTarget,
 * then Use, which picks the program variant, sends the uniforms and sets the render state, and
 * then one of the draw methods, which rely on the program that Use left current. GPU buffers are
 * made when a mesh is first drawn, and meshes that stay the same get more compact indices than
 * those that change. The current program and render state are remembered, so that repeating them
 * costs no GL calls.
 */
#include "platform/graphics/gl/Device.h"

#include "platform/graphics/View.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace platform::gl {
namespace {

// The values serve as attribute locations, so reordering them changes which shader input each
// vertex field feeds.
enum Attribute { kPosition, kNormal, kColor, kUv, kJoint };

constexpr std::uint32_t kNoSlot = ~0U;

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<const void*>(bytes);
}

// Records the layout in the bound vertex array, together with the buffer bound to GL_ARRAY_BUFFER
// at that moment, so both must be bound first. Color bytes are scaled to 0..1, while a joint byte
// keeps its number: 7 arrives as 7.0.
void Describe(Attribute attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, attribute == kColor, GLsizei(stride), BufferOffset(offset));
}

void DescribeVertex() {
    Describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Describe(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(kJoint, 1, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joint));
}

void DescribeScreenVertex() {
    Describe(kPosition, 2, GL_FLOAT, sizeof(ScreenVertex), offsetof(ScreenVertex, position));
    Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(ScreenVertex), offsetof(ScreenVertex, color));
    Describe(kUv, 2, GL_FLOAT, sizeof(ScreenVertex), offsetof(ScreenVertex, uv));
}

template <class V>
void Upload(std::span<const V> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

/// Writes over the start of a bound buffer, which grows only when the data does not fit: giving a buffer a new size
/// makes the driver allocate it afresh.
void Overwrite(GLenum target, std::size_t& room, const void* data, std::size_t bytes) {
    if (bytes > room) {
        // With room for 100 bytes, 120 bytes make it 200 and 500 bytes make it 500. Doubling keeps
        // slow growth from allocating anew each time.
        room = std::max(bytes, room * 2);
        glBufferData(target, GLsizeiptr(room), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

void SetScissor(const PixelRect& area) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the previous box; a size of 0 lets nothing
    // through.
    glScissor(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
}

} // namespace

/// Finds a value or a keyword in the overrides, the material, the globals and the shader's defaults, in that order.
class Device::Lookup {
public:
    // Holds plain pointers, so a Lookup must not outlive the material or the overrides it was made
    // from.
    Lookup(const Material& material, const Properties& overrides)
        : m_sources{&overrides, &material, &Graphics::Globals(), &material.GetShader()->Defaults()} {}

    template <class T>
    T Get(ShaderName name, T fallback) const {
        // The first source that has the name decides. If its value is of another type, the result
        // is the fallback, not the value of a later source.
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : fallback;
    }

    // A texture that is empty or has no content yields null and still hides one of the same name
    // in a later source.
    Texture* GetTexture(ShaderName name) const {
        const TexturePtr* texture = std::get_if<TexturePtr>(Find(name));
        return texture && *texture && (*texture)->HasContent() ? texture->get() : nullptr;
    }

    // A keyword is on if any source enables it. A switch that follows a property is on once that
    // property is found, even with a value of zero, but a texture must also have content.
    bool IsOn(const Shader::Switch& option) const {
        if (!option.followsProperty)
            return std::ranges::any_of(m_sources, [&](auto* source) { return source->IsKeywordEnabled(option.name); });
        const Properties::Value* value = Find(option.name);
        return value && (!std::holds_alternative<TexturePtr>(*value) || GetTexture(option.name));
    }

private:
    const Properties::Value* Find(ShaderName name) const {
        for (const Properties* source : m_sources)
            if (const Properties::Value* value = source->Find(name))
                return value;
        return nullptr;
    }

    std::array<const Properties*, 4> m_sources;
};

// Needs a current GL context, since it queries the driver and sets state that the other methods
// count on.
Device::Device() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_drawsHalfFloats = extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos ||
                        extensions.find("GL_EXT_color_buffer_half_float") != std::string_view::npos;
    if (extensions.find("GL_EXT_multi_draw_arrays") != std::string_view::npos)
        m_multiDraw = reinterpret_cast<MultiDraw>(SDL_GL_GetProcAddress("glMultiDrawElementsEXT"));
    // Rows are tightly packed. At the default alignment of 4, GL would expect a fourth byte after
    // each row of a texture three pixels wide with one byte a pixel.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Equal depth passes, so a later pass can draw over the very surface that an earlier one laid
    // down.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    MeshData triangle;
    // The long edge runs through (1, 1), so this one triangle covers the whole square from -1 to
    // 1. Its corners go clockwise, which SetModel treats as the front.
    triangle.AddTriangle({-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}, {});
    m_fullScreenTriangle.SetData(std::move(triangle));
}

void Device::SetTarget(RenderTexture* target, const PixelRect& viewport) {
    BindFramebuffer(target);
    if (target)
        target->m_hasContent = true;
    m_viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void Device::Clear(bool depth, bool color, const Color& background) {
    // glClear ignores the viewport but obeys the scissor box and the depth mask. The default state
    // replaces the mask that the last draw left, and the scissor confines the clear to the
    // viewport.
    SetState({});
    SetScissor(m_viewport);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

// On false the previous program is still current, so the caller must not draw. The program is
// switched before the uniforms are sent, because glUniform calls act on the current one.
bool Device::Use(const Material& material, const RenderState& state, const Properties& overrides, int pass) {
    const Lookup lookup(material, overrides);
    const Program& program = ProgramFor(material.GetShader(), lookup, pass);
    if (!program.IsValid())
        return false;
    if (std::exchange(m_program, &program) != &program)
        glUseProgram(program.Name());
    SetUniforms(lookup);
    SetState(state);
    return true;
}

const Program& Device::ProgramFor(const ShaderPtr& shader, const Lookup& lookup, int pass) {
    // Bit i stands for switch i: with switches 0 and 2 on, the variant is 5. A shader can
    // therefore have at most 32 switches.
    std::uint32_t variant = 0;
    for (std::size_t i = 0; i < shader->Switches().size(); ++i)
        variant |= std::uint32_t(lookup.IsOn(shader->Switches()[i])) << i;
    // The program is built only when this shader, variant and pass are new to the map. One that
    // turned out invalid stays there too, which saves building it again for each draw.
    return m_programs.try_emplace({shader.get(), variant, pass}, *this, shader, variant, pass).first->second;
}

void Device::SetUniforms(const Lookup& lookup) {
    int unit = 0;
    for (const auto& [name, location, type] : m_program->Uniforms()) {
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            // The unit must be active before the texture is bound. A sampler without a texture
            // still takes a unit and gets texture 0 bound, or it would read what an earlier draw
            // left there.
            glActiveTexture(GL_TEXTURE0 + unit);
            if (Texture* texture = lookup.GetTexture(name))
                BindTexture(*texture);
            else
                glBindTexture(GL_TEXTURE_2D, 0);
            glUniform1i(location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            const mat4 matrix = lookup.Get(name, mat4(1));
            glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
        } else {
            // Vectors of all sizes are looked up as vec4 and cut down to what the shader declares,
            // so a float uniform receives x. A name that is not found gives zeros.
            const vec4 value = lookup.Get(name, vec4(0));
            switch (type) {
            case GL_FLOAT: glUniform1f(location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
            default: break;
            }
        }
    }
}

void Device::SetState(const RenderState& state) {
    // The comparison is with the last state set here, so changing one of these GL settings
    // elsewhere would leave the two out of step.
    if (std::exchange(m_state, state) == state)
        return;
    SetEnabled(GL_CULL_FACE, state.cullBackFaces);
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthMask(state.depthWrite);
    SetEnabled(GL_POLYGON_OFFSET_FILL, state.depthOffset != vec2(0));
    glPolygonOffset(state.depthOffset.x, state.depthOffset.y);
    SetEnabled(GL_BLEND, state.blend != BlendMode::Opaque);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the color factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void Device::SetModel(const mat4& model) {
    glUniformMatrix4fv(m_program->ModelLocation(), 1, GL_FALSE, &model[0][0]);
    // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses
    // the corners' order. Swapping the front face keeps culling from removing the wrong side.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

// Returns true when the buffers were just made, and the caller must then describe the vertex
// layout.
bool Device::BindBuffers(Mesh& mesh) {
    const bool isNew = !mesh.m_vertexArray;
    if (isNew) {
        mesh.m_vertexArray.Create(*this, GpuObject::Kind::VertexArray);
        mesh.m_vertexBuffer.Create(*this, GpuObject::Kind::Buffer);
        mesh.m_indexBuffer.Create(*this, GpuObject::Kind::Buffer);
    }
    glBindVertexArray(mesh.m_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.m_vertexBuffer.Name());
    // The vertex array remembers its index buffer, so binding that once is enough. It does not
    // remember the GL_ARRAY_BUFFER binding, which uploads need, so that one is made each time.
    if (isNew)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.m_indexBuffer.Name());
    return isNew;
}

void Device::DrawMesh(Mesh& mesh, const mat4& model, std::span<const mat4> pose, const Frustum* sight) {
    const bool isNew = BindBuffers(mesh);
    if (isNew)
        DescribeVertex();
    // The exchange has to come first: if isNew were tested before it, the flag would survive the
    // first upload, and the second draw would take the mesh for one that changes.
    if (std::exchange(mesh.m_changed, false) || isNew) {
        // A change after the first draw marks the mesh as changing for good. Its position buffers
        // would now be out of date and are dropped; from here on it is uploaded with its plain
        // indices and without cells.
        if (!isNew && !mesh.m_changesOften) {
            mesh.m_changesOften = true;
            mesh.m_positions.Reset();
        }
        // Flat faces give each corner its own vertex, and the driver shades a vertex once for all the corners that
        // point at it: a mesh that stays as it is first drawn lets its identical corners share one.
        mesh.m_cells.clear();
        if (isNew) {
            std::vector<std::uint32_t> indices = mesh.m_data.IdenticalIndices();
            // A large mesh that stays goes by cells, so that a pass which sees a part of it draws only that part.
            if (!mesh.m_changesOften && mesh.m_data.TriangleCount() >= kCelledTriangles) {
                MeshCells cells = mesh.m_data.Cells();
                // The cells' ranges refer to the reordered indices, so both must come from the
                // same Cells result.
                indices = cells.Reordered(indices);
                mesh.m_cells = std::move(cells.cells);
            }
            Upload<Vertex>(mesh.m_data.vertices, indices, GL_STATIC_DRAW);
        } else {
            Upload<Vertex>(mesh.m_data.vertices, mesh.m_data.indices, GL_DYNAMIC_DRAW);
        }
    }
    // Where the program reads only the position, the corners that share one are the same to it.
    if (m_program->ReadsOnlyPosition() && !mesh.m_changesOften)
        BindPositions(mesh);
    SetModel(model);
    if (!pose.empty())
        glUniformMatrix4fv(m_program->JointsLocation(), GLsizei(pose.size()), GL_FALSE, &pose[0][0][0]);
    // A jointed mesh's corners go where their joints take them, not where its cells lie.
    if (sight && pose.empty() && !mesh.m_cells.empty())
        DrawCells(mesh.m_cells, model, *sight);
    else
        DrawTriangles(mesh.m_data.indices.size());
}

// Joins neighboring visible cells into ranges to keep the number of draws low. This counts on the
// cells being in the order of their first index.
void Device::DrawCells(std::span<const MeshCell> cells, const mat4& model, const Frustum& sight) {
    m_rangeCounts.clear();
    m_rangeStarts.clear();
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    std::size_t indexCount = 0;
    for (const MeshCell& cell : cells) {
        // Cell bounds are in the mesh's space and the frustum is in world space, so the model
        // matrix is applied first.
        if (!sight.Touches(cell.bounds.Transformed(model)))
            continue;
        if (m_rangeCounts.empty())
            first = cell.firstIndex;
        // Take visible cells of 300 indices each, starting at 0, 300 and 900. The second continues
        // the first, while the third opens a new range: the counts are 600 and 300, the byte
        // offsets 0 and 3600.
        if (m_rangeCounts.empty() || cell.firstIndex != end) {
            m_rangeCounts.push_back(0);
            m_rangeStarts.push_back(BufferOffset(std::size_t(cell.firstIndex) * sizeof(std::uint32_t)));
        }
        m_rangeCounts.back() += int(cell.indexCount);
        end = cell.firstIndex + cell.indexCount;
        indexCount += cell.indexCount;
    }
    if (m_rangeCounts.empty())
        return;
    // Without several ranges in one call, one range from the first cell seen to the last.
    if (m_rangeCounts.size() == 1 || !m_multiDraw) {
        // In that example this draws indices 0 to 1199, including the unseen cell at 600. The
        // picture is the same, as that cell lies outside the view.
        DrawTriangles(end - first, first);
        return;
    }
    m_multiDraw(GL_TRIANGLES, m_rangeCounts.data(), GL_UNSIGNED_INT, m_rangeStarts.data(), int(m_rangeCounts.size()));
    ++m_stats.draws;
    m_stats.triangles += int(indexCount / 3);
}

// Leaves the position-only vertex array bound in place of the mesh's own. It is built on first
// need and used again until DrawMesh resets it.
void Device::BindPositions(Mesh& mesh) {
    Mesh::Positions& positions = mesh.m_positions;
    if (positions.vertexArray) {
        glBindVertexArray(positions.vertexArray.Name());
        return;
    }
    positions.vertexArray.Create(*this, GpuObject::Kind::VertexArray);
    positions.buffer.Create(*this, GpuObject::Kind::Buffer);
    positions.indexBuffer.Create(*this, GpuObject::Kind::Buffer);
    glBindVertexArray(positions.vertexArray.Name());

    // Only the vertices that the position indices point at, with only what such a pass reads of them.
    struct Placed {
        vec3 position;
        std::uint8_t joint;
    };
    const std::vector<Vertex>& vertices = mesh.m_data.vertices;
    std::vector<std::uint32_t> indices = mesh.m_data.PositionIndices();
    // The indices get the same cell order as in DrawMesh, so that the ranges DrawCells works out
    // fit this buffer as well.
    if (!mesh.m_cells.empty())
        indices = mesh.m_data.Cells().Reordered(indices);
    // Maps a vertex to its place in the packed list. Indices 5, 9, 5 become 0, 1, 0, and the list
    // holds vertices 5 and 9.
    std::vector<std::uint32_t> slots(vertices.size(), kNoSlot);
    std::vector<Placed> placed;
    for (std::uint32_t& index : indices) {
        std::uint32_t& slot = slots[index];
        if (slot == kNoSlot) {
            slot = std::uint32_t(placed.size());
            placed.push_back({vertices[index].position, vertices[index].joint});
        }
        index = slot;
    }
    glBindBuffer(GL_ARRAY_BUFFER, positions.buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(placed.size() * sizeof(Placed)), placed.data(), GL_STATIC_DRAW);
    Describe(kPosition, 3, GL_FLOAT, sizeof(Placed), offsetof(Placed, position));
    Describe(kJoint, 1, GL_UNSIGNED_BYTE, sizeof(Placed), offsetof(Placed, joint));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, positions.indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(indices[0])), indices.data(),
                 GL_STATIC_DRAW);
}

void Device::DrawBatch(const MeshData& batch) {
    if (batch.indices.empty())
        return;
    if (BindBuffers(m_batchBuffers.mesh))
        DescribeVertex();
    Stream(m_batchBuffers, std::span<const Vertex>(batch.vertices), batch.indices);
    // The identity means that the batch's vertices must already be in world space. It also
    // restores the usual front face after a mirrored mesh.
    SetModel(mat4(1));
    DrawTriangles(batch.indices.size());
}

// Sends no model matrix, so the program in use has to place the vertices by itself. Without a
// scissor the whole viewport can be drawn to.
void Device::DrawScreen(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                        const std::optional<PixelRect>& scissor) {
    if (BindBuffers(m_screenBuffers.mesh))
        DescribeScreenVertex();
    Stream(m_screenBuffers, vertices, indices);
    if (scissor)
        SetScissor(*scissor);
    DrawTriangles(indices.size());
    glDisable(GL_SCISSOR_TEST);
}

// Both buffers must be bound already, which BindBuffers does. Old contents past the new data stay
// in place but are not drawn, since the index count comes from the new data.
template <class V>
void Device::Stream(StreamBuffers& buffers, std::span<const V> vertices, std::span<const std::uint32_t> indices) {
    Overwrite(GL_ARRAY_BUFFER, buffers.vertexRoom, vertices.data(), vertices.size_bytes());
    Overwrite(GL_ELEMENT_ARRAY_BUFFER, buffers.indexRoom, indices.data(), indices.size_bytes());
}

void Device::DrawFullScreen() {
    DrawMesh(m_fullScreenTriangle, mat4(1), {});
}

// Takes its start as a count of indices, not bytes: first index 900 becomes offset 3600.
void Device::DrawTriangles(std::size_t indexCount, std::size_t firstIndex) {
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++m_stats.draws;
    m_stats.triangles += int(indexCount / 3);
}

// The bitmap's size sets the area read, from the bottom left corner. RGBA rows are whole multiples
// of four bytes, so GL's default packing adds no padding. The source becomes the bound
// framebuffer, so SetTarget is needed before drawing goes on.
void Device::Read(RenderTexture* source, Bitmap& bitmap) {
    BindFramebuffer(source);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
}

void Device::Finish() {
    glFinish();
}

} // namespace platform::gl
