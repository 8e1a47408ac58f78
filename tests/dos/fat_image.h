// SPDX-License-Identifier: MIT
// Floppy images for the DOS tests, made and read by the host's FAT tools
// (mformat and mcopy of mtools, fsck.fat of dosfstools), so that what a test
// reads of a disk DOSBox wrote comes from a file system that is known sound.
//
//   ScratchDirectory scratch;
//   ASSERT_TRUE(MakeFloppyImage(scratch.Path("D.IMG"), {{"FILL.BIN", fill}}));
//   ... the image on drive C: of a session, IMGMOUNT, the run ...
//   FatImageCheck after = CheckFatImage(pathOfTheImageAfterTheRun);
//   EXPECT_TRUE(after.Sound) << after.Report;
#pragma once
#include <string>
#include <utility>
#include <vector>

// Clusters of 1 KB on a 360 KB floppy, as mformat -f 360 lays it out.
constexpr int FloppyClusterBytes = 1024;
constexpr int FloppyClusters = 354;

// Writes an empty 360 KB FAT12 image to path and copies the files into its
// root (name, bytes); false, with the tools' words in failure, when a tool failed.
bool MakeFloppyImage(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failure);

// What the host's tools find in an image.
struct FatImageCheck {
    bool Sound = false;              // fsck.fat ran and found nothing to mend
    std::string Report;              // what fsck.fat and mdir said
    int UsedClusters = -1;           // from fsck.fat's summary; -1 when it gave none
    std::vector<std::string> Names;  // the root directory's entries, as mdir lists them
};

// The bytes of the file name in the image's root; empty when mcopy cannot read it.
std::string ReadImageFile(const std::string& path, const std::string& name);

// Checks the image at path without changing it (fsck.fat -n) and lists its root.
FatImageCheck CheckFatImage(const std::string& path);
