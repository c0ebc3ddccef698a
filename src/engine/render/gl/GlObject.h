#pragma once

// Owns one GL object. It may die at any time, even with no context left: the name is only queued, and
// deleted when the next picture is drawn.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Query };

    explicit GlObject(Kind aKind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    operator unsigned() const { return name; }

    static void DeleteQueued();

private:
    Kind kind;
    unsigned name = 0;
};
