#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A static method, named as the Java Native Interface names it.
struct JavaMethod {
    std::string className;  ///< with its package, such as "org/example/Tools"
    std::string name;
    std::string signature;  ///< the result is void or a String
};

/// A String argument, which Java decodes from these bytes.
struct JavaText {
    std::string bytes;
    std::string charset;
};

using JavaArguments = std::vector<std::variant<int, JavaText>>;

/// The application's Java side, or whatever stands in for it.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// The text that the method returned, empty for void and for null. Nothing if there is no such method or it threw.
    virtual std::optional<std::string> callStatic(const JavaMethod& method, const JavaArguments& arguments) = 0;
};

/// A Java side that has no methods.
class AbsentJava final : public JavaSide {
public:
    std::optional<std::string> callStatic(const JavaMethod&, const JavaArguments&) override { return std::nullopt; }
};

JavaSide& java();

}  // namespace engine
