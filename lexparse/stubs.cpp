// Placeholders for functions whose owners have not written them yet. Each
// owner deletes its block here when it defines the function.

namespace lexparse {}  // namespace lexparse
