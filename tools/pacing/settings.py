"""The stand-in's settings file: JSON with // and /* */ comments."""
import json


def strip_comments(text):
    """The text without comments; strings (and comment marks in them) stay."""
    out = []
    i, n = 0, len(text)
    in_string = False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def load(path):
    """The settings as a dict; ValueError with the reason when unreadable."""
    try:
        with open(path, encoding="utf-8") as f:
            value = json.loads(strip_comments(f.read()))
    except OSError as e:
        raise ValueError(f"cannot read {path}: {e.strerror}") from None
    except json.JSONDecodeError as e:
        raise ValueError(f"{path}: not JSON ({e.msg}, line {e.lineno})") from None
    if not isinstance(value, dict):
        raise ValueError(f"{path}: the settings are a JSON object")
    return value


def flatten(value, prefix=""):
    """Dotted keys to leaf values: {"cloud": {"a": 1}} -> {"cloud.a": 1}."""
    flat = {}
    for key, item in value.items():
        name = f"{prefix}{key}"
        if isinstance(item, dict) and item:
            flat.update(flatten(item, name + "."))
        else:
            flat[name] = item
    return flat


def changed(a, b):
    """[(key, value in a or None, value in b or None)] for every key that differs."""
    fa, fb = flatten(a), flatten(b)
    rows = []
    for key in sorted(set(fa) | set(fb)):
        if fa.get(key, _MISSING) != fb.get(key, _MISSING):
            rows.append((key, fa.get(key, _MISSING), fb.get(key, _MISSING)))
    return rows


class _Missing:
    def __repr__(self):
        return "(default)"

    def __str__(self):
        return "(default)"


_MISSING = _Missing()


def shown(value):
    """A settings value as the report prints it."""
    if value is _MISSING:
        return "(default)"
    return json.dumps(value, ensure_ascii=False)
