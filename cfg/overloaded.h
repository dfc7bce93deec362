#pragma once

namespace cfg {

// Lets std::visit take one lambda per alternative.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

} // namespace cfg
