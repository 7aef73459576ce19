// Anchors a precompiled header shared by several modules.
