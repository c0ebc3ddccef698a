/*
 * Compiles shader variants, links them and keeps them for the rest of the run. Get looks a variant
 * up by source and defines and builds it on a miss; the constructor compiles the one text as both
 * stages, then finds the uniforms and fixes the texture units. A shader that fails to compile or
 * link raises an error with the driver's log.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/base/Error.h"
#include "engine/render/gl/ShaderSources.h"

namespace {
constexpr int longestLog = 2048;

void AttachStage(GLuint aProgram, GLenum aStage, const char* aSource, const std::string& aDefines) {
    // The #version line has to come first, and the defines before the prelude and the source,
    // whose #if lines read them.
    const char* const parts[] = {"#version 300 es\n", aStage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                                 aDefines.c_str(), ShaderSources::prelude, aSource};
    const GLuint shader = glCreateShader(aStage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[longestLog] = "";
        glGetShaderInfoLog(shader, longestLog, nullptr, log);
        Raise("A shader does not compile: {}", log);
    }
    glAttachShader(aProgram, shader);
    // An attached shader is only marked here and goes away with its program.
    glDeleteShader(shader);
}
}  // namespace

const ShaderProgram& ShaderProgram::Get(const char* aSource, const std::string& aDefines) {
    // The key is the address of the source, not its text, so callers pass the constants of
    // ShaderSources. Map nodes do not move, so references handed out earlier outlive later
    // insertions. The same defines in another order count as another variant.
    static std::map<const char*, std::map<std::string, ShaderProgram>> programs;
    auto& variants = programs[aSource];
    auto found = variants.find(aDefines);
    if (found == variants.end()) found = variants.emplace(aDefines, ShaderProgram(aSource, aDefines)).first;
    return found->second;
}

ShaderProgram::ShaderProgram(const char* aSource, const std::string& aDefines) : id(glCreateProgram()) {
    AttachStage(id, GL_VERTEX_SHADER, aSource, aDefines);
    AttachStage(id, GL_FRAGMENT_SHADER, aSource, aDefines);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[longestLog] = "";
        glGetProgramInfoLog(id, longestLog, nullptr, log);
        Raise("A shader does not link: {}", log);
    }

    model = glGetUniformLocation(id, "uModel");
    color = glGetUniformLocation(id, "uColor");
    uvTransform = glGetUniformLocation(id, "uUvTransform");
    surface = glGetUniformLocation(id, "uSurface");
    emission = glGetUniformLocation(id, "uEmission");
    lights = glGetUniformLocation(id, "uLights");
    settings = glGetUniformLocation(id, "uSettings");

    // glUniform1i writes to the program in use, so this has to come first; the new program stays
    // in use afterwards.
    Use();
    glUniform1i(glGetUniformLocation(id, "uMainTexture"), mainUnit);
    glUniform1i(glGetUniformLocation(id, "uSecondTexture"), secondUnit);
    glUniform1i(glGetUniformLocation(id, "uShadowMap"), shadowUnit);
    // A missing block is reported as GL_INVALID_INDEX, and binding that would be an error, unlike
    // setting a uniform at -1.
    if (const GLuint block = glGetUniformBlockIndex(id, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(id, block, viewBlockBinding);
    }
}

void ShaderProgram::Use() const {
    glUseProgram(id);
}

std::string ShaderDefine(const char* aName, int aValue) {
    // The newline lets callers join several defines: TEXTURED and 1 give "#define TEXTURED 1" on a
    // line of its own.
    return std::string("#define ") + aName + ' ' + std::to_string(aValue) + '\n';
}
