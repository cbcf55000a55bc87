namespace game {
// Filled by the layer's first classes.
} // namespace game
