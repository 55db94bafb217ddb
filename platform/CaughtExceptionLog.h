// The log line of a fallback that catches every exception: what was caught,
// named once, so a fallback taken every frame neither hides its cause nor
// floods the log.
#pragma once

#include <atomic>
#include <string>

// What the exception being handled says: its what() and type for a standard
// exception, its type for any other. Call it inside a catch block only.
std::string CaughtExceptionText();

// Writes "<context>: <what was caught>" to the client log unless `logged` is
// already set, and sets it. Call it inside a catch block only.
void LogCaughtExceptionOnce(std::atomic<bool>& logged, const char* context);
