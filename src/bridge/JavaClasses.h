// The four classes of the Java side.
#pragma once

// JNI wants slashes, not dots, in class names.
inline constexpr const char* kActivityClass = "emberwatch/GameActivity";
inline constexpr const char* kToolsClass = "emberwatch/GameTools";
inline constexpr const char* kDeviceIdClass = "emberwatch/DeviceId";
inline constexpr const char* kAnalyticsClass = "emberwatch/Analytics";

// The signature for no arguments and a `String` result.
inline constexpr const char* kReturnsString = "()Ljava/lang/String;";
