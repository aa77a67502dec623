"""Fails when a test ctest knows has no time limit of its own or does not
state the locale it assumes (LC_ALL in its environment, or the label
"any-locale" for a test that adapts to whatever locale it runs under).

    check_test_limits.py <ctest> <build folder>
"""

import json
import subprocess
import sys


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def faults(test):
    found = []
    known = properties(test)
    if not known.get("TIMEOUT"):
        found.append("no TIMEOUT")
    environment = known.get("ENVIRONMENT", [])
    if isinstance(environment, str):
        environment = [environment]
    labels = known.get("LABELS", [])
    if isinstance(labels, str):
        labels = [labels]
    pinned = any(entry.startswith("LC_ALL=") and len(entry) > len("LC_ALL=")
                 for entry in environment)
    if not pinned and "any-locale" not in labels:
        found.append("no LC_ALL in ENVIRONMENT and no label any-locale")
    return found


def main(ctest, build):
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             capture_output=True, text=True, timeout=100, check=True)
    tests = json.loads(listing.stdout)["tests"]
    bad = [(t["name"], faults(t)) for t in tests if faults(t)]
    for name, found in bad:
        print(f"{name}: {', '.join(found)}")
    if len(tests) < 10:
        print(f"only {len(tests)} tests listed: the listing failed")
        return 1
    print(f"{len(tests)} tests, {len(bad)} without a limit or a locale")
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
