#pragma once

#include <string>

// One compiled variant of a shader, with the places of the uniforms that the engine's shaders share. A
// uniform that a variant lacks has the place -1, which GL ignores.
class ShaderProgram {
public:
    enum TextureUnit { mainUnit, secondUnit, shadowUnit };
    static constexpr unsigned viewBlockBinding = 0;

    // Compiles a variant on first use and keeps it; aDefines holds "#define NAME VALUE" lines.
    static const ShaderProgram& Get(const char* aSource, const std::string& aDefines = {});

    void Use() const;
    unsigned Number() const { return id; }

    int model = -1;
    int color = -1;
    int uvTransform = -1;
    int surface = -1;
    int emission = -1;
    int lights = -1;
    int settings = -1;

private:
    ShaderProgram(const char* aSource, const std::string& aDefines);

    unsigned id = 0;
};

std::string ShaderDefine(const char* aName, int aValue);
