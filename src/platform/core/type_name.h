#pragma once

#include <exception>
#include <string>
#include <typeinfo>

inline namespace Platform {

/// With its namespaces: "Norvik::SceneController".
std::string FullTypeName(const std::type_info& type);
/// Without them: "SceneController".
std::string ShortTypeName(const std::type_info& type);

/// An exception's type and message.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

}  // namespace Platform
