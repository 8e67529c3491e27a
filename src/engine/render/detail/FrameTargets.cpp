/*
 * Creates and binds the framebuffers a frame draws into. Prepare builds the scene surfaces,
 * cameras draw after BindScene, and Resolve then brings a multisampled picture into the scene
 * texture. The shadow map has its own size and lifetime, through PrepareShadow and BindShadow. A
 * framebuffer name of 0 stands for not made yet throughout. All of it needs the GL context
 * current, and the prepare calls may leave other framebuffers and textures bound, so bind the
 * wanted target afterwards.
 */
#include "engine/render/detail/FrameTargets.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::detail {

namespace {

// The caller owns the returned name. A sample count of 0 gives ordinary single-sampled storage.
GLuint Renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return name;
}

// Tests whichever framebuffer is bound now, so call it after the attachments and before binding
// another.
bool Complete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        return true;
    }
    Log::Error("renderer: the {} framebuffer is incomplete", what);
    return false;
}

} // namespace

bool FrameTargets::Prepare(int width, int height, int samples) {
    // A zero or negative size becomes 1, since GL can't complete a framebuffer with an empty
    // attachment.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (sceneFramebuffer_ != 0 && width == width_ && height == height_ && samples == samples_) {
        return true;
    }
    ReleaseScene();
    width_ = width, height_ = height, samples_ = samples;
    glGenTextures(1, &sceneTexture_);
    glBindTexture(GL_TEXTURE_2D, sceneTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &sceneFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture_, 0);
    // Serves as the depth buffer when cameras draw straight into the scene texture. Resolve copies
    // colour alone, so with multisampling the scene's depth doesn't arrive here.
    sceneDepth_ = Renderbuffer(GL_DEPTH24_STENCIL8, width, height, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    bool ok = Complete("scene");
    if (samples > 0) {
        glGenFramebuffers(1, &msaaFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
        msaaColor_ = Renderbuffer(GL_RGBA8, width, height, samples);
        msaaDepth_ = Renderbuffer(GL_DEPTH24_STENCIL8, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        // Complete stands on the left so that it runs, and logs, even when the scene framebuffer
        // has already failed.
        ok = Complete("multisampled") && ok;
    }
    return ok;
}

void FrameTargets::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_ != 0 ? msaaFramebuffer_ : sceneFramebuffer_);
}

void FrameTargets::Resolve() const {
    // Without multisampling the cameras drew into the scene texture itself, so there is nothing to
    // copy.
    if (msaaFramebuffer_ == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFramebuffer_);
    // A multisample resolve in OpenGL ES 3.0 needs equal rectangles and matching colour formats,
    // so the RGBA8 of both surfaces must change together.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTargets::BindSceneForReading() const {
    // Only the read binding changes; the draw target stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_);
}

bool FrameTargets::PrepareShadow(int resolution) {
    // Clamped before the comparison, so asking for 8192 each frame keeps the 4096 map instead of
    // remaking it.
    resolution = std::clamp(resolution, 128, 4096);
    if (shadowFramebuffer_ != 0 && resolution == shadowResolution_) {
        return true;
    }
    // On the first call both names are 0, which GL ignores.
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    shadowResolution_ = resolution;
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering with comparison gives four-tap soft edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of comparing a reference depth with the stored one, lit when it
    // is less or equal, so shaders must read this through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, so colour writes and reads are switched off. The setting
    // belongs to this framebuffer and is needed once.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    return Complete("shadow");
}

void FrameTargets::BindShadow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
}

void FrameTargets::ReleaseScene() {
    GLuint framebuffers[] = {sceneFramebuffer_, msaaFramebuffer_};
    GLuint renderbuffers[] = {sceneDepth_, msaaColor_, msaaDepth_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &sceneTexture_);
    // Clearing the framebuffer name makes the next Prepare rebuild even at an unchanged size.
    sceneFramebuffer_ = msaaFramebuffer_ = sceneDepth_ = msaaColor_ = msaaDepth_ = sceneTexture_ = 0;
}

// Can be called repeatedly, as the names are 0 after the first time; a later prepare call builds
// the surfaces again.
void FrameTargets::Release() {
    ReleaseScene();
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    shadowFramebuffer_ = shadowTexture_ = 0;
    shadowResolution_ = 0;
}

} // namespace engine::detail
