#pragma once

/// Marks what libodentra.so offers to other programs. Every other symbol is hidden.
#define ODENTRA_EXPORT __attribute__((visibility("default")))
