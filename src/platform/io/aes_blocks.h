// AES-256 over whole 16-byte blocks in place, each block on its own (ECB):
// with the processor's AES instructions where it has them, otherwise with
// OpenSSL's portable block functions. Both give the same bytes.
#pragma once

#include <cstddef>

namespace ng {

enum class AesPath { Portable, Processor };

// The processor path when this machine has it.
AesPath FastestAesPath();

// Ciphers `size` bytes (a multiple of 16) at `data` with the 32-byte `key`.
// False only when the portable path cannot schedule the key.
bool AesBlocks(AesPath path, bool encrypt, unsigned char* data, size_t size, const unsigned char* key);

}  // namespace ng
