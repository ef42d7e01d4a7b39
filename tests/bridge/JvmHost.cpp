// What the JVM test needs besides the game's own exports, which it is linked with: a GL surface such as an Android host
// makes for the game, here an off-screen one, and a look at what the launch took for the device's language.
#include <cstring>
#include <string>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <jni.h>

#include "core/Utils.h"

namespace {

struct Surface {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface pixels = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    int height = 0;
};

Surface surface;

/// Without a window system, Mesa has a display of its own; elsewhere the default one may still do.
EGLDisplay openDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless") && platformDisplay) {
        return platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

void closeSurface() {
    if (surface.display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(surface.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface.context != EGL_NO_CONTEXT) eglDestroyContext(surface.display, surface.context);
    if (surface.pixels != EGL_NO_SURFACE) eglDestroySurface(surface.display, surface.pixels);
    eglTerminate(surface.display);
    surface = {};
}

/// Empty once the surface is current on this thread, else why not.
std::string openSurface(int width, int height, const std::vector<jint>& attributes) {
    if (attributes.size() != 7) return "the game asks for " + std::to_string(attributes.size()) + " attributes";
    surface.display = openDisplay();
    if (surface.display == EGL_NO_DISPLAY) return "there is no EGL display";
    if (!eglInitialize(surface.display, nullptr, nullptr)) return "the EGL display cannot be initialised";
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, attributes[0],
        EGL_GREEN_SIZE, attributes[1],
        EGL_BLUE_SIZE, attributes[2],
        EGL_ALPHA_SIZE, attributes[3],
        EGL_DEPTH_SIZE, attributes[4],
        EGL_STENCIL_SIZE, attributes[5],
        EGL_SAMPLE_BUFFERS, attributes[6] > 0 ? 1 : 0,
        EGL_SAMPLES, attributes[6],
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(surface.display, wanted, &config, 1, &configs) || configs == 0) {
        return "no EGL configuration has the game's attributes";
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface.pixels = eglCreatePbufferSurface(surface.display, config, size);
    if (surface.pixels == EGL_NO_SURFACE) return "EGL cannot make an off-screen surface";
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return "EGL has no OpenGL ES";
    surface.context = eglCreateContext(surface.display, config, EGL_NO_CONTEXT, version);
    if (surface.context == EGL_NO_CONTEXT) return "EGL cannot make an OpenGL ES 3 context";
    if (!eglMakeCurrent(surface.display, surface.pixels, surface.pixels, surface.context)) {
        return "the context cannot be made current";
    }
    surface.height = height;
    return {};
}

}  // namespace

extern "C" {

/// Null once the surface is current on the calling thread; else the reason why there is none.
JNIEXPORT jstring Java_emberwatch_Host_openSurface(JNIEnv* env, jclass, jint width, jint height, jintArray attributes) {
    std::vector<jint> values(attributes ? env->GetArrayLength(attributes) : 0);
    if (!values.empty()) env->GetIntArrayRegion(attributes, 0, static_cast<jsize>(values.size()), values.data());
    const std::string failure = openSurface(width, height, values);
    if (failure.empty()) return nullptr;
    closeSurface();
    return env->NewStringUTF(failure.c_str());
}

/// Red, green, blue and alpha in the bytes of each int, from the highest down; rows from the top.
JNIEXPORT jintArray Java_emberwatch_Host_pixels(JNIEnv* env, jclass, jint x, jint top, jint width, jint height) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, surface.height - top - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<jint> packed;
    packed.reserve(bytes.size() / 4);
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            const unsigned char* pixel = &bytes[(static_cast<std::size_t>(row) * width + column) * 4];
            packed.push_back(
                static_cast<jint>(static_cast<unsigned>(pixel[0]) << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3]));
        }
    }
    jintArray result = env->NewIntArray(static_cast<jsize>(packed.size()));
    if (result) env->SetIntArrayRegion(result, 0, static_cast<jsize>(packed.size()), packed.data());
    return result;
}

JNIEXPORT void Java_emberwatch_Host_closeSurface(JNIEnv*, jclass) {
    closeSurface();
}

/// Sets the interface language from the device's, as the launch does when no language is stored.
JNIEXPORT void Java_emberwatch_Host_followDeviceLanguage(JNIEnv*, jclass) {
    getSysLanguageAndSetGVal();
}

}  // extern "C"
