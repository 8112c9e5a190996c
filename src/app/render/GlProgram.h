#pragma once
#include <string>

#include <epoxy/gl.h>

namespace app::render {

// A linked vertex and fragment shader. Compile and link errors throw with the driver's message, so a
// broken shader stops the window at start with a reason instead of drawing nothing.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace app::render
