namespace data {
// Filled by the layer's first classes.
} // namespace data
