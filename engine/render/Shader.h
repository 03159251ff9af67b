#pragma once

#include <string_view>

namespace engine {

/// A GL program for the renderer's vertices. The stock ones are compiled on first use and kept.
class Shader {
public:
    static constexpr const char* kTextureColor = "ShaderPositionTextureColor";
    /// Discards texels whose alpha is not above the uniform "u_alpha_value".
    static constexpr const char* kTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
    static constexpr const char* kTexture = "ShaderPositionTexture";
    static constexpr const char* kColor = "ShaderPositionColor";
    /// Draws without colour.
    static constexpr const char* kGrey = "ShaderGrey";

    /// Null for an unknown name.
    static Shader* named(std::string_view name);
    /// The program of `kTextureColor`, which sprites start with.
    static Shader* standard();
    /// Forgets the compiled programs, before their context goes.
    static void releaseAll();

    /// Makes it the current program.
    void use();
    /// Draws what is pending, makes it current and sets the uniform.
    void setUniform(const char* name, float value);

private:
    friend class Renderer;
    enum Attribute { kPositionAttribute, kUvAttribute, kColorAttribute };

    Shader(const char* name, const char* fragmentBody) : m_name(name), m_fragmentBody(fragmentBody) {}
    static Shader s_stock[5];
    void compile();

    const char* m_name;
    const char* m_fragmentBody;
    unsigned m_program = 0;
    int m_projection = -1;
};

} // namespace engine
