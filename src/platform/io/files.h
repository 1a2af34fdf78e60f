// Whole-file reads and crash-safe writes on std::filesystem and POSIX.
// Every operation logs its own diagnostic on failure and returns its sentinel.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// True when `path` is a regular file (or a link to one).
bool FileExists(const std::string& path);

// Every document, settings file and loadout the game reads is far smaller;
// anything larger (or an endless device such as /dev/zero) is refused.
inline constexpr size_t kMaxReadBytes = size_t{4} << 20;

// The whole file as bytes; nullopt (logged) if it cannot be read or holds
// more than `maxBytes`.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = kMaxReadBytes);
// As ReadFile, but logs nothing: on failure returns false with the reason in
// `error`. Safe to call off the main thread.
bool ReadFileTo(const std::string& path, std::string& bytes, std::string& error, size_t maxBytes = kMaxReadBytes);

// Replaces `path` with `bytes` so that a crash leaves either the old or the new
// file, never a mix: creates the folder, writes a temp file beside the target,
// fsyncs it (if `durable`), renames it over the target and fsyncs the folder
// (if `durable`). On failure the temp file is removed and false is returned;
// the old file is untouched unless only the final folder sync failed. An
// existing device or pipe is written into as it stands.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, bool durable = true);
// As WriteFileAtomic, but logs nothing: on failure returns false with the
// reason in `error`. Safe to call off the main thread.
bool WriteFileAtomicTo(const std::string& path, std::string_view bytes, std::string& error, bool durable = true);

// Makes files already in place durable: fsyncs each, then each distinct
// folder once. Logs nothing: on failure returns false with the first reason
// in `error`. Safe to call off the main thread.
bool SyncFilesTo(const std::vector<std::string>& paths, std::string& error);

// True if no file is at `path` afterwards (also when there was none).
bool DeleteFile(const std::string& path);

// Creates `path` and its missing parents; true if it is a folder afterwards.
bool CreateDirectories(const std::string& path);

// Removes the temp files that interrupted WriteFileAtomic calls left directly
// in `folder` (names "<file>.tmp-<pid>-<n>"); returns how many went. Only safe
// while no other process writes there (the caller holds the folder's lock).
int RemoveStaleTempFiles(const std::string& folder);

// Renames `path` to path + ".damaged-<n>" with the first free n from 1; returns
// the new path, or "" on failure.
std::string MoveAside(const std::string& path);

}  // namespace ng
