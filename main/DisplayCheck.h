#pragma once
#include <optional>
#include <string>

// Why the program cannot open its windows here, or nothing when it can: checked
// before Qt starts, which would otherwise abort with a page of messages.
std::optional<std::string> displayProblem();
