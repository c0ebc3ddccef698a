/*
 * Creates GL names at once but puts off their deletion. The constructor and DeleteQueued both need
 * a current context and pick their function from one table by kind, while the destructor touches
 * only the queue.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <vector>

namespace {
// In the order of GlObject::Kind.
const struct {
    // A new kind needs its pair at the matching place, as the cast from kind to index is not
    // checked.
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
} operations[] = {{glGenBuffers, glDeleteBuffers},
                  {glGenVertexArrays, glDeleteVertexArrays},
                  {glGenTextures, glDeleteTextures},
                  {glGenFramebuffers, glDeleteFramebuffers},
                  {glGenRenderbuffers, glDeleteRenderbuffers},
                  {glGenQueries, glDeleteQueries}};

// Never freed, because static assets still die after everything else.
auto& Queue() {
    static auto* const queue = new std::vector<std::pair<GlObject::Kind, GLuint>>;
    return *queue;
}
}  // namespace

GlObject::GlObject(Kind aKind) : kind(aKind) {
    operations[static_cast<int>(kind)].create(1, &name);
}

GlObject::~GlObject() {
    Queue().emplace_back(kind, name);
}

void GlObject::DeleteQueued() {
    for (const auto& [kind, name] : Queue()) operations[static_cast<int>(kind)].destroy(1, &name);
    Queue().clear();
}
