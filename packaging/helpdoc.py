#!/usr/bin/env python3
"""Manual pages and bash completion made from the programs' own --help output.

    helpdoc.py manpage --program PATH --name NAME --date YYYY-MM-DD [--see-also PAGE ...]
                       [--extra FILE ...] --output FILE
    helpdoc.py completion --program PATH --name NAME --output FILE
    helpdoc.py gzip IN OUT

The help texts follow Qt's command-line parser layout: a "Usage:" line, description paragraphs, and
blocks such as "Options:", "Arguments:" or "Commands:" whose entries start two spaces in and continue
further in. A "Commands:" block makes one section per command in the manual page and one level of
completion; a command listed with a second lower-case word ("ir convert ...") has subcommands. Each
command's and subcommand's own --help gives its description, options and arguments, so a new command or
option needs no change here.
"""

import argparse
import gzip
import os
import re
import subprocess
import sys

# ---------------------------------------------------------------------------------------------------------
# Reading help texts


class Entry:
    def __init__(self, term, text):
        self.term = term
        self.text = text


class Help:
    def __init__(self):
        self.usage = []  # usage lines without "Usage:"
        self.paragraphs = []  # free text outside the blocks
        self.blocks = {}  # block title -> [Entry]


def run_help(program, words):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    result = subprocess.run([program, *words, "--help"], capture_output=True, text=True, env=env, check=False)
    if result.returncode != 0:
        sys.exit("%s %s --help failed (%d): %s" % (program, " ".join(words), result.returncode, result.stderr))
    return result.stdout


def program_version(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    result = subprocess.run([program, "--version"], capture_output=True, text=True, env=env, check=False)
    words = result.stdout.split()
    if result.returncode != 0 or not words:
        sys.exit("%s --version failed: %s" % (program, result.stderr))
    return words[-1]


def parse_help(text, name):
    help = Help()
    block = None
    paragraph = []

    def end_paragraph():
        if paragraph:
            help.paragraphs.append(" ".join(paragraph))
            paragraph.clear()

    for line in text.splitlines():
        if line.startswith("Usage:"):
            help.usage.append(normalise_usage(line[len("Usage:"):].strip(), name))
            block = "usage"
            continue
        if block == "usage" and line.startswith(" ") and line.strip():
            help.usage.append(normalise_usage(line.strip(), name))
            continue
        if not line.strip():
            end_paragraph()
            block = None
            continue
        heading = re.fullmatch(r"([A-Z][A-Za-z ]*):", line)
        if heading:
            end_paragraph()
            block = heading.group(1)
            help.blocks.setdefault(block, [])
            continue
        if block not in (None, "usage"):
            entries = help.blocks[block]
            head, _, rest = line.strip().partition("  ")
            if re.match(r"  \S", line) or not entries:
                entries.append(Entry(head.strip(), rest.strip()))
            elif not entries[-1].text and head.startswith(("[", "-", "<")):
                # A synopsis too long for one line goes on before its description starts.
                entries[-1].term += " " + head.strip()
                entries[-1].text = rest.strip()
            else:
                entries[-1].text = (entries[-1].text + " " + line.strip()).strip()
            continue
        block = None
        # A line that opens with a short label ("Commands:", "Exit codes:") starts a paragraph of its own.
        if re.match(r"[A-Z][\w ]{0,30}(\([^)]*\))?: ", line):
            end_paragraph()
        paragraph.append(line.strip())
    end_paragraph()
    return help


def normalise_usage(text, name):
    # Qt prints the program as it was started; the page names it as it is installed.
    first, _, rest = text.partition(" ")
    if os.path.basename(first) == name or first.endswith("/" + name):
        first = name
    return (first + " " + rest).strip()


def option_names(term):
    """'-o, --output <OUT.txt>' -> (['-o', '--output'], 'OUT.txt'); '--json' -> (['--json'], None)"""
    match = re.fullmatch(r"(-{1,2}[\w-]+(?:,\s*-{1,2}[\w-]+)*)(?:[ =](.*))?", term.strip())
    if not match:
        return [term.strip()], None
    names = [name.strip() for name in match.group(1).split(",")]
    value = match.group(2).strip().strip("<>") if match.group(2) else None
    return names, value


def subcommand_of(term):
    """'ir convert CODE --port N' -> ('ir', 'convert'); 'relay HOST N open|close|status' -> ('relay', None)"""
    words = term.split()
    if len(words) > 1 and re.fullmatch(r"[a-z][a-z0-9-]*", words[1]):
        return words[0], words[1]
    return words[0], None


# ---------------------------------------------------------------------------------------------------------
# The program's commands


class Command:
    def __init__(self, path, synopsis, summary, help):
        self.path = path  # ("ir", "convert")
        self.synopsis = synopsis  # "ir convert CODE --port N"
        self.summary = summary
        self.help = help


def read_commands(program, name, top):
    commands = []
    for entry in top.blocks.get("Commands", []):
        command, sub = subcommand_of(entry.term)
        path = (command, sub) if sub else (command,)
        commands.append(Command(path, entry.term, entry.text, parse_help(run_help(program, list(path)), name)))
    return commands


# ---------------------------------------------------------------------------------------------------------
# roff


def roff_text(text):
    text = text.replace("\\", "\\e")
    # Options in running text are typed with minus signs, not hyphens.
    text = re.sub(r"(?<![\w-])--?[A-Za-z][\w-]*", lambda m: m.group(0).replace("-", "\\-"), text)
    text = text.replace("\u00a9", "\\(co")
    return text


def roff_line(text):
    text = roff_text(text)
    return "\\&" + text if text.startswith((".", "'")) else text


def roff_synopsis(text):
    """Literal words and options in bold, placeholders in italics, brackets and bars as they are."""
    out = []
    for token in re.findall(r"\[|\]|\||[^\s\[\]|]+", text):
        if token in "[]|":
            out.append(token)
        elif token.startswith("-"):
            out.append("\\fB" + roff_text(token) + "\\fR")
        elif token.startswith("<") or token[0].isupper() or token in ("options", "command"):
            stem = token[:-3] if token.endswith("...") else token
            out.append("\\fI" + roff_text(stem.strip("<>")) + "\\fR" + ("..." if stem != token else ""))
        else:
            out.append("\\fB" + roff_text(token) + "\\fR")
    line = ""
    for token in out:
        glue = "" if (line.endswith(("[", "|")) or token in ("]", "|") or not line) else " "
        line += glue + token
    return line


def roff_options(entries, skip_help):
    lines = []
    for entry in entries:
        names, value = option_names(entry.term)
        if skip_help and set(names) & {"-h", "--help", "--help-all"}:
            continue
        term = ", ".join("\\fB" + roff_text(n) + "\\fR" for n in names)
        if value:
            term += " \\fI" + roff_text(value) + "\\fR"
        lines += [".TP", term, roff_line(entry.text)]
    return lines


def roff_arguments(entries):
    lines = []
    for entry in entries:
        lines += [".TP", "\\fI" + roff_text(entry.term) + "\\fR", roff_line(entry.text)]
    return lines


def summary_of(help, name):
    text = help.paragraphs[0] if help.paragraphs else name
    summary = re.split(r"[:.](\s|$)", text, maxsplit=1)[0]
    first = summary.split()[0] if summary.split() else ""
    # "A simulated ..." and "Tests ..." read on from the name in lower case; "IR ..." stays as it is.
    if first == "A" or (len(first) > 1 and first[0].isupper() and first[1:].islower()):
        summary = summary[0].lower() + summary[1:]
    return summary


def manpage(args):
    top = parse_help(run_help(args.program, []), args.name)
    version = program_version(args.program)
    commands = read_commands(args.program, args.name, top)
    lines = [
        '.\\" Made from the output of "%s --help" by packaging/helpdoc.py.' % args.name,
        '.TH %s 1 %s "%s %s" "User Commands"' % (args.name.upper(), args.date, args.name, version),
        ".SH NAME",
        "%s \\- %s" % (args.name, roff_text(summary_of(top, args.name))),
        ".SH SYNOPSIS",
    ]
    # Synopses are set ragged: stretched spaces would read as part of the command.
    lines.append(".ad l")
    for usage in top.usage or [args.name]:
        lines += [".br", roff_synopsis(usage)]
    lines.append(".ad")
    lines.append(".SH DESCRIPTION")
    exit_status = []
    for paragraph in top.paragraphs:
        status = re.match(r"Exit (codes|status):\s*", paragraph)
        if status:
            exit_status += [".SH EXIT STATUS", roff_line(paragraph[status.end():])]
        else:
            lines += [".PP", roff_line(paragraph)]
    if commands:
        lines.append(".SH COMMANDS")
        for command in commands:
            lines += [".SS %s" % " ".join(command.path), ".ad l", roff_synopsis(args.name + " " + command.synopsis), ".ad"]
            paragraphs = command.help.paragraphs or [command.summary]
            for paragraph in paragraphs:
                lines += [".PP", roff_line(paragraph)]
            lines += roff_options(command.help.blocks.get("Options", []), skip_help=True)
            lines += roff_arguments(command.help.blocks.get("Arguments", []))
    for title, entries in top.blocks.items():
        if title == "Commands":
            continue
        lines.append(".SH %s" % title.upper())
        lines += roff_options(entries, skip_help=False) if title.endswith("ptions") else roff_arguments(entries)
    lines += exit_status
    for extra in args.extra or []:
        with open(extra, encoding="utf-8") as f:
            lines += [line for line in f.read().splitlines() if not line.startswith('.\\"')]
    if args.see_also:
        pages = [p for p in args.see_also if not p.startswith(args.name + "(")]
        lines += [".SH SEE ALSO", ",\n".join("\\fB%s\\fR(%s)" % tuple(p.rstrip(")").split("(")) for p in pages)]
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------------------
# bash completion


def looks_like_file(name):
    return bool(re.search(r"\.[A-Za-z0-9]+$|FILE|PATH|DIR", name or ""))


def describe(options, synopsis_words, arguments):
    """Shell variable assignments for one command level."""
    names, valued, files = [], [], []
    for entry in options:
        option, value = option_names(entry.term)
        names += option
        if value:
            valued += option
            if looks_like_file(value):
                files += option
    # Positional arguments in the order the synopsis gives them, skipping options and their values.
    positionals = []
    tokens = re.findall(r"\[|\]|[^\s\[\]]+", synopsis_words)
    depth, skip = 0, False
    for token in tokens:
        if token == "[":
            depth += 1
        elif token == "]":
            depth -= 1
        elif skip:
            skip = False
        elif token.startswith("-"):
            skip = token in valued
        elif depth == 0:
            positionals.append(token)
    if not positionals:
        positionals = [entry.term for entry in arguments]
    arg_words = []
    for token in positionals:
        if "|" in token:
            arg_words.append(" ".join(token.split("|")))
        elif looks_like_file(token.rstrip(".")):
            arg_words.append("@file")
        else:
            arg_words.append("")
        if token.endswith("..."):
            arg_words.append("@repeat")
    return names, valued, files, arg_words


def shell_words(words):
    return "'" + " ".join(words).replace("'", "") + "'"


def completion(args):
    top = parse_help(run_help(args.program, []), args.name)
    commands = read_commands(args.program, args.name, top)
    function = "_" + re.sub(r"\W", "_", args.name)
    levels = []  # (path, names, valued, files, subwords, arg_words)
    first_words = []
    subwords = {}
    for command in commands:
        if command.path[0] not in first_words:
            first_words.append(command.path[0])
        if len(command.path) > 1:
            subwords.setdefault(command.path[0], []).append(command.path[1])
    global_options = [e for title, entries in top.blocks.items() if title.endswith("ptions") for e in entries]
    names, valued, files, _ = describe(global_options, "", [])
    levels.append(("", names, valued, files, first_words, []))
    for word, subs in subwords.items():
        levels.append((word, ["--help", "-h"], [], [], subs, []))
    for command in commands:
        options = command.help.blocks.get("Options", [])
        rest = command.synopsis.split(None, len(command.path))[len(command.path):]
        names, valued, files, arg_words = describe(options, rest[0] if rest else "", command.help.blocks.get("Arguments", []))
        levels.append((" ".join(command.path), names, valued, files, [], arg_words))

    out = [
        "# bash completion for %s -*- shell-script -*-" % args.name,
        "# Made from the output of \"%s --help\" and of each command's --help by packaging/helpdoc.py." % args.name,
        "",
        "# Sets options, valued, files, subwords and positionals for one command level of %s." % args.name,
        "%s_describe()" % function,
        "{",
        "    case $1 in",
    ]
    for path, names, valued, files, subs, arg_words in levels:
        out += [
            '    "%s")' % path,
            "        options=%s" % shell_words(names),
            "        valued=%s" % shell_words(valued),
            "        files=%s" % shell_words(files),
            "        subwords=%s" % shell_words(subs),
            "        positionals=(%s)" % " ".join(shell_words([s]) for s in arg_words),
            "        ;;",
        ]
    out += [
        "    *)",
        "        options= valued= files= subwords=",
        "        positionals=()",
        "        ;;",
        "    esac",
        "}",
        "",
        "%s()" % function,
        "{",
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=",
        "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}",
        "    local path= options= valued= files= subwords= word= expect_value= i count=0",
        "    local -a positionals=()",
        '    %s_describe ""' % function,
        "    for ((i = 1; i < COMP_CWORD; i++)); do",
        "        word=${COMP_WORDS[i]}",
        "        if [[ -n $expect_value ]]; then",
        "            expect_value=",
        "            continue",
        "        fi",
        "        case $word in",
        "        -*=*) continue ;;",
        '        -*) [[ " $valued " == *" $word "* ]] && expect_value=1; continue ;;',
        "        esac",
        '        if [[ -n $subwords && " $subwords " == *" $word "* ]]; then',
        "            path=${path:+$path }$word",
        '            %s_describe "$path"' % function,
        "            count=0",
        "        else",
        "            ((count++))",
        "        fi",
        "    done",
        "    COMPREPLY=()",
        "    if [[ -n $expect_value ]]; then",
        '        if [[ " $files " == *" $prev "* ]]; then',
        "            compopt -o filenames 2>/dev/null",
        '            mapfile -t COMPREPLY < <(compgen -f -- "$cur")',
        "        fi",
        "        return 0",
        "    fi",
        "    if [[ $cur == -* ]]; then",
        '        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")',
        "        return 0",
        "    fi",
        "    if [[ -n $subwords ]]; then",
        '        mapfile -t COMPREPLY < <(compgen -W "$subwords" -- "$cur")',
        "        return 0",
        "    fi",
        "    local n=${#positionals[@]} expect=",
        "    ((count < n)) && expect=${positionals[count]}",
        "    # The last argument may repeat.",
        "    if ((n > 1 && count >= n - 1)) && [[ ${positionals[n - 1]} == @repeat ]]; then",
        "        expect=${positionals[n - 2]}",
        "    fi",
        "    case $expect in",
        "    @file)",
        "        compopt -o filenames 2>/dev/null",
        '        mapfile -t COMPREPLY < <(compgen -f -- "$cur")',
        "        ;;",
        "    '' | @repeat) ;;",
        '    *) mapfile -t COMPREPLY < <(compgen -W "$expect" -- "$cur") ;;',
        "    esac",
        "    return 0",
        "}",
        "complete -F %s %s" % (function, args.name),
    ]
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------------------------------------------------


def gzip_file(args):
    # Highest compression, and no name or time in the header, so that the same input gives the same bytes.
    with open(args.input, "rb") as f:
        data = f.read()
    with open(args.output, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as f:
            f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    page = commands.add_parser("manpage")
    page.add_argument("--program", required=True)
    page.add_argument("--name", required=True)
    page.add_argument("--date", required=True)
    page.add_argument("--see-also", nargs="*")
    page.add_argument("--extra", action="append")
    page.add_argument("--output", required=True)
    page.set_defaults(run=manpage)
    bash = commands.add_parser("completion")
    bash.add_argument("--program", required=True)
    bash.add_argument("--name", required=True)
    bash.add_argument("--output", required=True)
    bash.set_defaults(run=completion)
    compress = commands.add_parser("gzip")
    compress.add_argument("input")
    compress.add_argument("output")
    compress.set_defaults(run=gzip_file)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
