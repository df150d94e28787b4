#pragma once
// Java exceptions raised by a JNI call: described in one error line and
// cleared, so that a throwing SDK method fails only its own call.
#include <jni.h>

#include <string_view>

namespace lumora::jni {

// True when an exception was pending; it is then logged as
// "<during> threw <exception>" and cleared.
bool ReportJavaException(JNIEnv* env, std::string_view during);

} // namespace lumora::jni
