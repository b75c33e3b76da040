#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses in the system's browser. Only http and https addresses are opened; anything
// else is refused with a log line. The caller is responsible for any gate in front of it.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // True when the address was accepted.
    virtual bool OpenUrl(std::string_view url) = 0;
    // The store page of an application, by its package identifier (letters, digits, '.', '_').
    virtual bool OpenStorePage(std::string_view packageId) = 0;
};

// Records what it opens; when launching is on it also starts the desktop's opener program with the
// address as its one argument (no shell is involved).
class LinkOpener final : public ILinkOpener {
public:
    static constexpr std::string_view DefaultStorePage = "https://play.google.com/store/apps/details?id=";

    explicit LinkOpener(bool launch = false);
    ~LinkOpener() override;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    bool OpenUrl(std::string_view url) override;
    bool OpenStorePage(std::string_view packageId) override;

    static bool IsOpenableUrl(std::string_view url);
    static bool IsValidPackageId(std::string_view packageId);

    // The address the package identifier is appended to.
    void SetStorePageAddress(std::string address) { storePage = std::move(address); }
    // The program started with the address when launching (found on PATH).
    void SetLauncher(std::string program) { launcher = std::move(program); }
    const std::vector<std::string>& Opened() const { return opened; }

private:
    bool Launch(const std::string& url);
    void Reap();

    bool launch;
    std::string storePage{DefaultStorePage};
    std::string launcher = "xdg-open";
    std::vector<std::string> opened;
    std::vector<int> children;
};

}  // namespace engine
