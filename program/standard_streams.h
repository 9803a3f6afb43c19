#pragma once

namespace zarimbo {

// Puts /dev/null on each of standard input, output and error that the
// program was started without, so that no file the program opens later
// takes its place. Called first, before anything opens a file.
void KeepStandardStreamsOpen();

}  // namespace zarimbo
