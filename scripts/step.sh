# Sourced by the scripts that run checks one after another: `step NAME CMD…`
# runs CMD and shows how long it took.
step() {
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  "$@"
  echo "=== $name: done in $((SECONDS - start)) s"
}
