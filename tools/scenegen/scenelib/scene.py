"""Scene objects, references and the components every scene script writes.

A scene script makes one `Res` for its resource folder (content/resources/<folder>/) and builds
with its methods, so paths to its art, clips and templates are spelled in one place:

    R = Res("eye/")
    R.sprite_renderer("flashlight", 20)      # draws content/resources/eye/art/flashlight
    R.clip("wexo_lobby", "idle", order=10)    # plays content/resources/eye/clips/wexo_lobby
    R.instance("Germ", "Germ1", (0, 1))       # an instance of content/resources/eye/Germ.json

Art shared by every scene (the cast, guides) is named with its whole path instead.
"""

CAST = "cast/art/"
CAST_CLIPS = "cast/clips/"


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def call(path, component, method, arg=None):
    """One listener of a scene-data event: `method` of `component` on the object at `path`."""
    c = {"target": ref(path, component), "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def pos(p):
    return [round(v, 3) for v in p]


def obj(name, components=(), children=(), position=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = pos(position)
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite_renderer(sprite, order, layer=None, enabled=True, **fields):
    """A sprite renderer drawing a sprite named by its whole resource path."""
    f = {"sprite": sprite, "sortingOrder": order}
    if layer:
        f["sortingLayerName"] = layer
    if not enabled:
        f["enabled"] = False
    f.update(fields)
    return {"SpriteRenderer": f}


def clip_components(clip_path, sequence=None, order=0, loop=True, auto=True, shown=True, layer=None):
    """A frame clip with its controller and the renderer it draws through."""
    clip_fields = {"clip": clip_path}
    if sequence:
        clip_fields["sequence"] = sequence
    mesh = {"sortingOrder": order}
    if layer:
        mesh["sortingLayerName"] = layer
    if not shown:
        mesh["enabled"] = False
    return [{"MeshRenderer": mesh}, {"FrameClip": clip_fields},
            {"FrameClipController": {"autoPlay": auto, "loopMode": "Loop" if loop else "Once"}}]


def animation_of(name, clip_path, sequence, order, loop, shown):
    """One named animation of a FlashObject: a child with its own clip."""
    return obj(name, [{"SwfSimpleAnimation": {"animName": name}}]
               + clip_components(clip_path, sequence, order, loop=loop, auto=False, shown=shown))


def flash_object(name, path, animations, default, position=None, collider=None, user_input=None,
                 children=(), active=True, **flash_fields):
    """A FlashObject with named animations (name -> (clip path, sequence, order, loop)); `default`
    is shown first. `collider` is a CircleCollider/BoxCollider component dict, `user_input` the
    UserInput fields; both are wired into the FlashObject. `path` is the object's own path."""
    fields = {"useAnimation": True, "animationNames": list(animations)}
    comps = [{"FlashObject": fields}, {"SwfSimpleAnimator": {}}]
    if collider:
        kind = next(iter(collider))
        fields["collisionCollider"] = ref(path, kind)
        comps.append(collider)
    if user_input is not None:
        fields["userInput"] = ref(path, "UserInput")
        comps.append({"UserInput": user_input})
    fields.update(flash_fields)
    anims = [animation_of(n, c, s, o, loop, n == default) for n, (c, s, o, loop) in animations.items()]
    return obj(name, comps, anims + list(children), position=position, active=active)


def particle(name, colour, colour2, order=5, layer="WorldUI", active=False, **settings):
    fields = {"looping": True, "rate": 24, "lifetime": {"min": 0.4, "max": 0.7}, "speed": {"min": 1, "max": 2.2},
              "direction": 90, "spread": 360, "startSize": {"min": 0.1, "max": 0.22},
              "startColor": colour, "startColor2": colour2, "space": "World", "maxParticles": 120}
    fields.update(settings)
    return obj(name, [{"MeshRenderer": {"sortingLayerName": layer, "sortingOrder": order}},
                      {"ParticleEmitter": fields}], active=active)


def main_camera(sound_table, background="#1d2a36", extra=()):
    """The camera every department scene has, installing the scene's sound table."""
    return obj("Main Camera", [
        {"Camera": {"orthographicSize": 5, "backgroundColor": background}},
        {"CameraController": {}},
        {"CameraAspectSetter": {"aspectRatio": "Aspect_16_9"}},
        {"LoadSoundData": {"data": sound_table}},
        *extra,
    ], position=(0, 0, -10), tag="MainCamera")


def start_object():
    """Start-up settings when this scene is the first of the process (they run once)."""
    return obj("Start", [{"DataInitializer": {}}])


class Res:
    """A scene's resource folder under content/resources/."""

    def __init__(self, folder):
        self.folder = folder if folder.endswith("/") else folder + "/"
        self.art = self.folder + "art/"
        self.clips = self.folder + "clips/"

    def sprite(self, name):
        return name if "/" in name else self.art + name

    def clip_path(self, name):
        return name if "/" in name else self.clips + name

    def sprite_renderer(self, sprite, order, layer=None, enabled=True, **fields):
        return sprite_renderer(self.sprite(sprite), order, layer, enabled, **fields)

    def clip(self, clip_name, sequence=None, order=0, loop=True, auto=True, shown=True, layer=None):
        return clip_components(self.clip_path(clip_name), sequence, order, loop, auto, shown, layer)

    def animation(self, name, clip_name, sequence, order, loop, shown):
        return animation_of(name, self.clip_path(clip_name), sequence, order, loop, shown)

    def template(self, name):
        return self.folder + name

    def instance(self, template, name, position, **extra):
        o = {"template": self.template(template), "name": name, "position": pos(position)}
        o.update(extra)
        return o
