// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

// The bytes of a settings file as the program writes it, CR LF line ends and
// the sections in the program's order, built key by key:
//   SettingsText().game(saves, exe, scripts).lastMod("0").entry(0, ...)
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
    SettingsText& game(const std::string& saves, const std::string& exe);
    SettingsText& game(const std::string& saves, const std::string& exe, const std::string& scripts);
    // [DESCRIPTION] with LASTMOD.
    SettingsText& lastMod(const std::string& value);
    // The five keys of entry n in [MODS], in the order an import writes them.
    SettingsText& entry(int n, const std::string& name, const std::string& description,
                        const std::string& screenshot, const std::string& folder,
                        const std::string& saveGame);
    // Opens `section` with no key yet, where it is not the one open.
    SettingsText& section(const std::string& name);
    // One key of its own in `section`, for entries that lack some of theirs.
    SettingsText& key(const std::string& inSection, const std::string& name, const std::string& value);

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    std::string text_;
    std::string section_;
};
