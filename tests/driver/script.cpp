/*
 * Turns lines of text into calls on a Driver. RunScript numbers the lines and hands each to
 * RunLine, which reads the command's name and looks it up in two tables: actions, which answer
 * nothing, and questions, whose JSON answer is written out. The handlers take their arguments from
 * the same Line, so whatever they leave unread is reported as too much. Errors that the game
 * logged during a line make that line fail.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "driver/driver.h"
#include "engine/core/error.h"
#include "engine/platform/json.h"
#include "engine/platform/strings.h"

namespace {

// The words of one line, read from the left.
class Line {
 public:
  // Holds a view and not a copy, so the text must outlive the Line.
  explicit Line(std::string_view text) : rest_(Trim(text)) {}

  bool IsAtEnd() const { return rest_.empty(); }

  std::string Word() {
    if (IsAtEnd()) throw Error("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    // Trimming again after each word means that trailing blanks don't count as a further argument.
    // From "drag a b" the words are drag, a and b, and then the line is at its end.
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
  }

  template <class T>
  T Number() {
    // Takes the whole word, so the message can quote it; the word stays consumed even when it is
    // no number.
    const std::string word = Word();
    if (const std::optional<T> number = ParseNumber<T>(word)) return *number;
    throw Error(fmt::format("\"{}\" is not a number of the right kind", word));
  }

  Vec2 Point() {
    // Read in a statement of its own, so "press 270 480" gives x 270 and y 480.
    const float x = Number<float>();
    return {x, Number<float>()};
  }

  // With the spaces inside it; may be empty.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

 private:
  std::string_view rest_;
};

// Joins values that are JSON already, as the recorded calls are. Plain text has to go through
// JsonTexts, which quotes it first.
std::string JsonArray(const std::vector<std::string>& values) {
  return fmt::format("[{}]", fmt::join(values, ","));
}

std::string JsonTexts(std::vector<std::string> texts) {
  for (std::string& text : texts) text = json::Quote(text);
  return JsonArray(texts);
}

// A command of two arguments, of which the second is a word or the rest of the line.
template <auto command, auto readSecond>
void WithTwo(Driver& driver, Line& line) {
  // Read before the call, because C++ leaves the order in which a call's arguments are evaluated
  // open, and the second could otherwise take the first one's word.
  const std::string first = line.Word();
  (driver.*command)(first, (line.*readSecond)());
}

void SendEvent(Driver& driver, Line& line) {
  const std::string event = line.Word();
  if (event == "relogin") return driver.SendRelogin();
  if (event == "logout") return driver.SendLogout();
  if (event == "kit") return driver.SendKitMessage(line.Number<int>());
  throw Error("the events are relogin, logout and kit CODE");
}

std::string DescribeStats(Driver& driver, Line&) {
  // The names bind by position, so they must follow the order of the fields in Stats.
  const auto [objects, tweens, routines, listeners] = driver.Stats();
  return fmt::format(R"({{"objects":{},"tweens":{},"routines":{},"listeners":{}}})", objects,
                     tweens, routines, listeners);
}

template <class Result>
struct Command {
  std::string_view name;
  // A plain function pointer, which the lambdas in the tables convert to because they capture
  // nothing.
  Result (*run)(Driver&, Line&);
};

// Rest suits a last argument that may hold spaces or be empty, such as a stored text; Word ends at
// the first blank and refuses to be empty.
constexpr Command<void> kActions[] = {
    {"store", WithTwo<&Driver::Store, &Line::Rest>},
    {"store-int", WithTwo<&Driver::StoreInt, &Line::Number<int>>},
    {"setting", WithTwo<&Driver::Setting, &Line::Rest>},
    {"service", WithTwo<&Driver::Service, &Line::Rest>},
    {"clock", [](Driver& driver, Line& line) { driver.Clock(line.Rest()); }},
    {"start", [](Driver& driver, Line&) { driver.Start(); }},
    {"quit", [](Driver& driver, Line&) { driver.Quit(); }},
    {"kill", [](Driver& driver, Line&) { driver.Kill(); }},
    {"wait", [](Driver& driver, Line& line) { driver.Wait(line.Number<double>()); }},
    {"tap", [](Driver& driver, Line& line) { driver.Tap(line.Word()); }},
    {"tap?", [](Driver& driver, Line& line) { driver.TryTap(line.Word()); }},
    {"drag", WithTwo<&Driver::Drag, &Line::Word>},
    {"drag?", WithTwo<&Driver::TryDrag, &Line::Word>},
    {"press", [](Driver& driver, Line& line) { driver.Press(line.Point()); }},
    {"move", [](Driver& driver, Line& line) { driver.Move(line.Point()); }},
    {"release", [](Driver& driver, Line&) { driver.Release(); }},
    {"lose-focus", [](Driver& driver, Line&) { driver.LoseFocus(); }},
    {"frame", [](Driver& driver, Line& line) { driver.LongFrame(line.Number<float>()); }},
    {"type", WithTwo<&Driver::Type, &Line::Rest>},
    {"event", SendEvent},
    {"open", [](Driver& driver, Line& line) { driver.Open(line.Word()); }},
    {"draw", [](Driver& driver, Line&) { driver.Draw(); }},
    {"shot", [](Driver& driver, Line& line) { driver.Shot(line.Rest()); }},
};

constexpr Command<std::string> kQuestions[] = {
    {"windows", [](Driver& driver, Line&) { return JsonTexts(driver.Windows()); }},
    {"texts",
     [](Driver& driver, Line& line) {
       // Without a target it covers the whole screen; with one, only that target's texts.
       return JsonTexts(line.IsAtEnd() ? driver.Texts() : driver.Texts(line.Word()));
     }},
    {"saved", [](Driver& driver, Line& line) { return driver.Saved(line.Word()); }},
    {"calls", [](Driver& driver, Line&) { return JsonArray(driver.Calls()); }},
    {"catalog", [](Driver&, Line&) { return JsonTexts(Driver::Catalog()); }},
    {"stats", DescribeStats},
};

template <class Result, size_t size>
const Command<Result>* Lookup(const Command<Result> (&table)[size], std::string_view name) {
  const auto found = std::ranges::find(table, name, &Command<Result>::name);
  return found == std::end(table) ? nullptr : found;
}

}  // namespace

void RunLine(Driver& driver, std::string_view text, std::ostream& answers) {
  Line line(text);
  if (line.IsAtEnd()) return;
  const std::string name = line.Word();
  // Only the first word's first character counts, so "#note" is a comment as well as "# note".
  if (name.starts_with('#')) return;

  if (const auto* action = Lookup(kActions, name)) {
    action->run(driver, line);
  } else if (const auto* question = Lookup(kQuestions, name)) {
    // std::endl flushes, so a program that reads the answers through a pipe gets each one before
    // it sends the next line.
    answers << question->run(driver, line) << std::endl;
  } else {
    throw Error("there is no such command");
  }
  // Checked after the command has run, so "start now" starts the game and then fails on "now".
  if (!line.IsAtEnd()) throw Error(fmt::format("\"{}\" is too much", line.Rest()));
  // Taking the errors empties the list, so they are not blamed on the next line. Only the first is
  // reported.
  if (const auto errors = driver.TakeErrors(); !errors.empty()) throw Error(errors.front());
}

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
  std::string text;
  // Blank lines and comments are counted too, so the number matches the script's own lines.
  for (int number = 1; std::getline(script, text); ++number) {
    try {
      RunLine(driver, text, answers);
    } catch (const std::exception& failure) {
      throw Error(fmt::format("line {}: {}: {}", number, Trim(text), failure.what()));
    }
  }
}
