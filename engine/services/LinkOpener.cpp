/*
 * Checks web addresses and passes them to an external launcher program, keeping a list of those
 * accepted. OpenStorePage builds an address from a package identifier and goes through OpenUrl, so
 * it meets the same checks. With launching switched off, an accepted address is only recorded and
 * logged. Started processes are remembered by pid and collected at the next launch or on
 * destruction.
 */
#include "engine/services/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// The prefix must be given in lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// For the log: control characters shown as '?', long addresses cut.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    if (text.size() > 200) out += "...";
    return out;
}

}  // namespace

LinkOpener::LinkOpener(bool launchLinks) : launch(launchLinks) {}

LinkOpener::~LinkOpener() {
    // Collects only openers that have already finished; it does not wait for the rest.
    Reap();
}

bool LinkOpener::IsOpenableUrl(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // No spaces or control characters anywhere, and a host after the scheme.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    const std::size_t hostEnd = url.find_first_of("/?#", rest);
    const std::string_view host =
        url.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
    return clean && !host.empty() && host.front() != '@' && host.front() != ':';
}

bool LinkOpener::IsValidPackageId(std::string_view packageId) {
    return !packageId.empty() && packageId.size() <= 255 &&
           std::all_of(packageId.begin(), packageId.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
           });
}

bool LinkOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Links: refused \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    // Recorded before launching, so the list also holds addresses whose opener failed to start.
    opened.emplace_back(url);
    Log::Info("Links: open \"" + Printable(url) + "\"");
    if (launch) return Launch(opened.back());
    return true;
}

bool LinkOpener::OpenStorePage(std::string_view packageId) {
    if (!IsValidPackageId(packageId)) {
        Log::Warning("Links: refused the store page of \"" + Printable(packageId) +
                     "\": not a package identifier");
        return false;
    }
    // The allowed characters need no escaping in an address, so the identifier is appended as it
    // is.
    return OpenUrl(storePage + std::string(packageId));
}

bool LinkOpener::Launch(const std::string& url) {
    Reap();
    // argv for the opener: its own name, then the address; no shell parses either.
    std::string program = launcher;
    // argv takes pointers to mutable characters, hence the local copies of both strings.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is returned directly, not through errno. Zero means that the opener was
    // started, not that it managed to open the address.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Links: cannot start " + launcher + " (" + std::strerror(error) + ")");
        return false;
    }
    children.push_back(child);
    return true;
}

// Collects openers that have finished, so none is left as a zombie.
void LinkOpener::Reap() {
    // With WNOHANG, waitpid returns 0 while the child still runs. A pid means it was collected and
    // -1 that it cannot be waited for; both drop the entry.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

}  // namespace engine
