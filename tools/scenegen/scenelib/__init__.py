"""The shared library of our scene scripts: every tools/scenegen/<scene>_scene.py builds its
content from these modules and keeps only what is its own.

- shapes: vector-shape sprite documents (circles, rounded rects, polygons, text, ...).
- cast: the seven characters, drawn once into content/resources/cast/ for every scene.
- scene: objects, references, renderers, clips, templates, particles.
- ui: canvases, rects, images, texts, buttons, toggles, sliders, scroll views.
- sounds: one list of a scene's sound keys, which makes its sound table and narration lines.
- check: every reference a script writes resolves.
- output: where generated files go (content/, or a scratch root for the regeneration test).
"""
