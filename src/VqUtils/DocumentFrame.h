// What VqiL, VqoL and VqrL documents have in common before their content begins.
#pragma once

#include <string>
#include <string_view>

namespace vq {

inline constexpr std::string_view xmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
inline constexpr std::string_view xmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view xmlSchemaInstanceNamespace =
    "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view schemaVersion = "2.0";

// `format` is "VqiL", "VqoL" or "VqrL".

/// The instruction that names the format's stylesheet below `base`.
[[nodiscard]] std::string stylesheetInstruction(std::string_view base, std::string_view format);

/// The value of the root's xsi:schemaLocation.
[[nodiscard]] std::string schemaLocation(std::string_view format);

/// The root's start tag with its namespaces and schema location.
[[nodiscard]] std::string rootStartTag(std::string_view format);

}  // namespace vq
