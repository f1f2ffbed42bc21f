#pragma once
#include <span>
#include <string>
#include <string_view>

/// One licence of a library or font, as its Debian package's copyright file gives it.
struct ThirdPartyLicence {
    /// Its short name there ("Zlib", "BSD-3-clause~ODFG": after a "~", which of several such texts).
    std::string_view name;
    std::string_view text;
    /// The licence of the project as a whole; the others cover some of its files.
    bool primary;
};

/// A library the game uses (linked or loaded at run time) or a font it draws with. Generated at build time
/// from the packages' own copyright files (cmake/third_party_credits.txt lists them), never typed by hand.
struct ThirdPartyCredit {
    std::string_view name;
    std::string_view package;    // the Debian package whose copyright file it comes from
    std::string_view version;    // upstream's; empty where the build could not ask
    std::string_view copyright;  // its copyright holders, one a line, the project's own first
    std::span<const ThirdPartyLicence> licences;  // the primary ones first
};

/// What this build is made of, in the order of the table.
std::span<const ThirdPartyCredit> ThirdPartyCredits();

/// A licence's name as a reader knows it: Debian's "~" telling apart texts of one licence left off.
std::string_view LicenceShortName(std::string_view name);
/// The first of the credit's copyright holders, without a "Copyright (c)" of its own.
std::string_view FirstHolder(const ThirdPartyCredit& credit);
/// The names of the credit's licences of the project as a whole, each once: "zlib/libpng".
std::string PrimaryLicenceNames(const ThirdPartyCredit& credit);
