// Draws the card back and the window icon that the table window embeds.
// They are committed under assets/; run this again only to change them.
#include <cstdio>
#include <exception>
#include <string>

#include "card_back.h"
#include "file_bytes.h"
#include "heart_icon.h"
#include "ico_file.h"
#include "indexed_gif.h"

using namespace zarimbo::artwork;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  try {
    WriteFileBytes(folder + "/card_back.gif", EncodeGif(DrawCardBack()));
    WriteFileBytes(folder + "/zarimbo.ico", EncodeIco({DrawHeartIcon(32), DrawHeartIcon(16)}));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_table_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
