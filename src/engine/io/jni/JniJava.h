#pragma once

#include <string>

#include <jni.h>

#include "engine/io/Java.h"

namespace engine {

/// A real Java side, reached through the Java Native Interface from a thread that Java knows.
class JniJava final : public JavaSide {
public:
    explicit JniJava(JavaVM& machine) : machine_(machine) {}

    std::optional<std::string> callStatic(const JavaMethod& method, const JavaArguments& arguments) override;

private:
    JavaVM& machine_;
};

/// In modified UTF-8; empty for null.
std::string textOf(JNIEnv& env, jstring text);

}  // namespace engine
