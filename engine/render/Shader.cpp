/*
 * Holds a fixed table of GL programs that share one vertex stage and one fragment head and differ
 * only in the fragment body. A program is compiled when it is first used, and its name doubles as
 * the flag for that: 0 means not compiled. Releasing the programs sets the names back to 0, so the
 * next use builds them anew.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {
constexpr const char* kVertexSource = R"(
    uniform mat4 u_projection;
    attribute vec2 a_position, a_uv;
    attribute vec4 a_color;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_uv = a_uv;
        v_color = a_color;
    })";

// High precision where there is any: medium cannot address every texel of a large sheet, and software GL is slower
// with it.
constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_alpha_value;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {)";

// Deleting the stage only marks it; GL keeps it while it is attached to the program. A failed
// compile is not noticed here but shows up when the program is linked.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);
}
} // namespace

// The first entry must stay the one for textures with colour, as the standard shader is found by
// position. No code sets `u_texture`; uniforms start at 0, which is the unit the renderer binds
// to.
Shader Shader::s_stock[5] = {
    {kTextureColor, "gl_FragColor = texture2D(u_texture, v_uv) * v_color;"},
    {kTextureColorAlphaTest, "vec4 texel = texture2D(u_texture, v_uv);"
                             "if (texel.a <= u_alpha_value) discard;"
                             "gl_FragColor = texel * v_color;"},
    {kTexture, "gl_FragColor = texture2D(u_texture, v_uv);"},
    {kColor, "gl_FragColor = v_color;"},
    {kGrey, "vec4 texel = texture2D(u_texture, v_uv) * v_color;"
            "gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);"},
};

Shader* Shader::named(std::string_view name) {
    for (Shader& shader : s_stock) {
        if (shader.m_name == name)
            return &shader;
    }
    return nullptr;
}

Shader* Shader::standard() {
    return &s_stock[0];
}

void Shader::releaseAll() {
    for (Shader& shader : s_stock) {
        if (shader.m_program)
            glDeleteProgram(std::exchange(shader.m_program, 0));
    }
}

// After a failed link the program keeps its name, so the error is logged once and not at every
// use.
void Shader::compile() {
    m_program = glCreateProgram();
    attach(m_program, GL_VERTEX_SHADER, kVertexSource);
    // The head opens `main`, so the brace that closes it is added after the body.
    attach(m_program, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + m_fragmentBody + "}");
    // Locations take effect at linking, so they are bound before it. They match the numbers by
    // which the renderer feeds its vertices.
    glBindAttribLocation(m_program, kPositionAttribute, "a_position");
    glBindAttribLocation(m_program, kUvAttribute, "a_uv");
    glBindAttribLocation(m_program, kColorAttribute, "a_color");
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked)
        log::error("Shader", "cannot build %s", m_name);
    m_projection = glGetUniformLocation(m_program, "u_projection");
}

void Shader::use() {
    if (!m_program)
        compile();
    glUseProgram(m_program);
}

// The flush comes first for two reasons: queued quads must still see the old value, and flushing
// may make another program current. GL ignores a value for a name that the program does not have.
void Shader::setUniform(const char* name, float value) {
    Renderer::shared().flush();
    use();
    glUniform1f(glGetUniformLocation(m_program, name), value);
}

} // namespace engine
