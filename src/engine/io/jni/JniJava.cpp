/*
 * Calls static Java methods by name and copies their result into a C++ string. `callStatic` finds
 * the environment of the current thread and opens a frame for local references; `invoke` looks up
 * the method, builds the arguments and makes the call. It may return at any step, because the
 * frame and a pending exception are cleared away in `callStatic`.
 */
#include "engine/io/jni/JniJava.h"

#include <vector>

namespace engine {
namespace {

// Each of these gives up at the first Java exception and leaves it pending, since no other call is allowed then.

jobject newString(JNIEnv& env, const JavaText& text) {
    const auto size = static_cast<jsize>(text.bytes.size());
    jclass stringClass = env.FindClass("java/lang/String");
    // This is the constructor that takes a byte array and the name of a charset. `NewStringUTF`
    // would accept only modified UTF-8.
    jmethodID constructor = stringClass ? env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring charset = constructor ? env.NewStringUTF(text.charset.c_str()) : nullptr;
    jbyteArray bytes = charset ? env.NewByteArray(size) : nullptr;
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.bytes.data()));
    return env.NewObject(stringClass, constructor, bytes, charset);
}

std::optional<std::string> invoke(JNIEnv& env, const JavaMethod& method, const JavaArguments& arguments) {
    jclass owner = env.FindClass(method.className.c_str());
    jmethodID id = owner ? env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        const auto* text = std::get_if<JavaText>(&argument);
        values.push_back(text ? jvalue{.l = newString(env, *text)} : jvalue{.i = std::get<int>(argument)});
        if (env.ExceptionCheck()) return std::nullopt;
    }

    jobject result = nullptr;
    // A signature such as `(I)V` returns void. Any other is taken to return a String, and the cast
    // below relies on that.
    if (method.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, id, values.data());
    } else {
        result = env.CallStaticObjectMethodA(owner, id, values.data());
    }
    if (env.ExceptionCheck()) return std::nullopt;
    return textOf(env, static_cast<jstring>(result));
}

}  // namespace

std::optional<std::string> JniJava::callStatic(const JavaMethod& method, const JavaArguments& arguments) {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the Java machine; it is not attached here.
    if (machine_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

    // A frame of its own releases every reference that the call makes: four for each text, the class and the result.
    std::optional<std::string> result;
    // Two texts, for example, ask for room for 4 * 2 + 2 = 10 references.
    if (env->PushLocalFrame(static_cast<jint>(4 * arguments.size() + 2)) == JNI_OK) {
        result = invoke(*env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    // Also covers a frame that could not be opened, which leaves an OutOfMemoryError pending. An
    // exception left behind would upset the thread's next Java call.
    env->ExceptionClear();
    return result;
}

std::string textOf(JNIEnv& env, jstring text) {
    const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env.ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace engine
