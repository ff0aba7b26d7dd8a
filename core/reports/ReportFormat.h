#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavimo {

// One value for a report text's markers: a text for %s, a number for %d, %ld and %c.
struct ReportArg {
    ReportArg(std::string_view text) : isText(true), text(text) {}
    ReportArg(const char* text) : isText(true), text(text) {}
    ReportArg(const std::string& text) : isText(true), text(text) {}
    ReportArg(long long number) : number(number) {}
    ReportArg(long number) : number(number) {}
    ReportArg(int number) : number(number) {}
    ReportArg(unsigned number) : number(number) {}

    bool isText = false;
    std::string text;
    long long number = 0;
};

// The printf subset of the report texts: %s, %c, %d and %ld with an optional field width
// (right-aligned with blanks), and %%. A marker whose value is missing or of the other kind is
// copied as it stands, so a damaged table text cannot read past the values given.
std::string FormatReport(std::string_view format, std::span<const ReportArg> args);

// A loaded report text formatted with `args`; "Unknown" when the id has no text.
std::string ReportText(int id, std::initializer_list<ReportArg> args = {});

}  // namespace tavimo
