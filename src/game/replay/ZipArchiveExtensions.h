#pragma once

#include "platform/system/Files.h"

/// The archives in which ghosts travel. Each of these is false, with a warning line, when it fails. An archive is
/// checked whole before anything is written, and each file is then replaced whole or not at all.
namespace velo::ZipArchiveExtensions {

/// Makes or replaces an archive whose one entry is `file`, named without its folder.
bool CreateFromFile(const Path& archive, const Path& file);

/// Refuses an entry that would land outside the folder and, unless `overwrite`, one whose file exists.
bool ExtractToDirectory(const Path& archive, const Path& folder, bool overwrite);

/// For an archive from someone else, which must not choose what it replaces: refuses any but one that holds a single
/// entry of the name of `file`, and puts that there.
bool ExtractOnly(const Path& archive, const Path& file);

}  // namespace velo::ZipArchiveExtensions
