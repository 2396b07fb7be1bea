#!/usr/bin/python3
"""Checks design files against the design schema with a real validator (python3-jsonschema).

Usage: validate_designs.py SCHEMA FILE...
Prints one line per file, in order: "ok", "refused: <the first error>" or "malformed: <why>".
"""
import json
import sys

from jsonschema import Draft202012Validator


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        schema = json.load(file)
    Draft202012Validator.check_schema(schema)
    validator = Draft202012Validator(schema)
    for path in sys.argv[2:]:
        try:
            with open(path, encoding="utf-8") as file:
                document = json.load(file)
        except (ValueError, UnicodeDecodeError) as error:
            print("malformed: " + str(error).replace("\n", " "))
            continue
        errors = sorted(validator.iter_errors(document), key=lambda e: list(e.absolute_path))
        print("ok" if not errors else "refused: " + errors[0].message.replace("\n", " "))


if __name__ == "__main__":
    main()
