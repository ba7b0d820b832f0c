#pragma once

#include <string>
#include <utility>

// The bytes of a settings file as the program writes it, CR LF line ends and
// the sections in the program's order, built key by key:
//   SettingsText().Game(saves, exe, scripts).LastMod("0").Entry(0, ...)
// A section's header comes with its first key. Plain text with no test
// framework, so that the benchmark builds its catalogues with it too.
class SettingsText {
public:
    SettingsText() = default;
    // Goes on after `text`, the bytes of a settings file whose last section is `section`.
    SettingsText(std::string text, std::string section) : text_(std::move(text)), section_(std::move(section))
    {
    }

    // [ORIGINAL] with SAVEFOLDER and EXE, and SCRIPTS unless it is left out.
    SettingsText& Game(const std::string& saves, const std::string& exe);
    SettingsText& Game(const std::string& saves, const std::string& exe, const std::string& scripts);
    // [DESCRIPTION] with LASTMOD.
    SettingsText& LastMod(const std::string& value);
    // The five keys of entry n in [MODS], in the order an import writes them.
    SettingsText& Entry(int n, const std::string& name, const std::string& description,
                        const std::string& screenshot, const std::string& folder,
                        const std::string& saveGame);
    // Opens `section` with no key yet, where it is not the one open.
    SettingsText& Section(const std::string& section);
    // One key of its own in `section`, for entries that lack some of theirs.
    SettingsText& Key(const std::string& section, const std::string& key, const std::string& value);

    const std::string& Text() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    std::string text_;
    std::string section_;
};
