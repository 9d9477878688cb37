# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What an editor reads of the module: the stub's signatures are the
module's, every function has its docstring, and py.typed marks it typed."""
import ast
import inspect
import pathlib

import locator

PACKAGE = pathlib.Path(locator.__file__).parent
REQUIRED = "(no default)"


def stub_signatures():
    """Each function of the stub with the parameters and defaults of each of its overloads."""
    found = {}
    for node in ast.parse((PACKAGE / "__init__.pyi").read_text()).body:
        if isinstance(node, ast.FunctionDef):
            arguments = node.args
            defaults = [None] * (len(arguments.args) - len(arguments.defaults)) + arguments.defaults
            found.setdefault(node.name, []).append([(a.arg, REQUIRED if d is None else ast.literal_eval(d))
                                                    for a, d in zip(arguments.args, defaults)])
    return found


def test_stub_signatures_are_the_modules():
    stub = stub_signatures()
    assert set(stub) == {name for name in locator.__all__ if callable(getattr(locator, name))}
    for name, overloads in stub.items():
        signature = inspect.signature(getattr(locator, name))
        module = [(p.name, REQUIRED if p.default is inspect.Parameter.empty else p.default)
                  for p in signature.parameters.values()]
        assert all(parameters == module for parameters in overloads), name


def test_documented_and_typed():
    assert (PACKAGE / "py.typed").exists()
    assert locator.__doc__
    for name in locator.__all__:
        if callable(getattr(locator, name)):
            assert len(inspect.getdoc(getattr(locator, name))) > 100, name


def stub_literals():
    """Each Literal alias of the stub with its values, and the stub's fields of Inverse."""
    literals = {}
    for node in ast.parse((PACKAGE / "__init__.pyi").read_text()).body:
        if isinstance(node, ast.Assign) and isinstance(node.value, ast.Subscript) and \
                getattr(node.value.value, "id", None) == "Literal":
            literals[node.targets[0].id] = set(ast.literal_eval(node.value.slice))
        if isinstance(node, ast.ClassDef) and node.name == "Inverse":
            literals["Inverse"] = {item.target.id for item in node.body if isinstance(item, ast.AnnAssign)}
    return literals


def test_stub_choices_are_the_modules():
    stub = stub_literals()
    units = ("km", "mi", "nmi")
    every_field = {name for unit in units for model in locator.MODELS
                   for name in locator.inverse("JO62", "JO01", model=model, unit=unit)._fields}
    assert stub["Unit"] == set(units)
    assert stub["Model"] == set(locator.MODELS)
    assert stub["Field"] == every_field == stub["Inverse"]
