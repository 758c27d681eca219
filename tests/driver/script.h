// The driver's script language: one command to a line, and # at the start of one for a comment.
#pragma once

#include <iosfwd>
#include <string_view>

class Driver;

// Writes one line of JSON to `answers` for each question. Raises an Error that names the line when
// a command fails or an error reaches the engine's boundary. Leaves the game as the script does.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);
// The same for one line, whose Error does not name it.
void RunLine(Driver& driver, std::string_view text, std::ostream& answers);
