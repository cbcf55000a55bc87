namespace library {
// Filled by the layer's first classes.
} // namespace library
