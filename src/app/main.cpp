#include <cstdio>

// Placeholder until the engine demo lands.
int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  std::puts("novagates: engine demo not built yet");
  return 0;
}
