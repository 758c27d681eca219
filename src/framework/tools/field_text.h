// Fills a record's field from text. False, with the field as it was, when the text does not fit.
#pragma once

#include <string>
#include <string_view>

bool ParseField(std::string_view text, std::string& field);
bool ParseField(std::string_view text, int& field);
bool ParseField(std::string_view text, float& field);
bool ParseField(std::string_view text, double& field);
// true or false in any case, 1 or 0.
bool ParseField(std::string_view text, bool& field);
